#pragma once

#include "drive/DriverOptions.h"
#include "platform/sdl/Image.h"

#include <functional>

namespace armavox {

class Simulation;

/// Draws the app's frames with its real renderer, in a window that nobody sees. SDL starts with the first picture.
class Photographer {
public:
    Photographer(Simulation& simulation, const DriverOptions& options);
    ~Photographer();

    Image shot();
    /// The present frame and those that follow at this interval, row by row, each at half its size.
    Image contactSheet(int count, Duration interval);
    /// Any frames: `advanceTo` brings the app to each cell's, given its index.
    Image contactSheet(int count, int columns, const std::function<void(int)>& advanceTo);

private:
    struct Studio;

    Simulation& simulation_;
    std::filesystem::path dataDir_;
    PixelSize size_;
    std::unique_ptr<Studio> studio_;
};

} // namespace armavox
