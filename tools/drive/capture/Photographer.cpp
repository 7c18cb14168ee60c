#include "drive/capture/Photographer.h"

#include "drive/simulation/Simulation.h"
#include "platform/sdl/Renderer.h"
#include "platform/sdl/Window.h"

#include <SDL.h>

#include <cmath>

namespace armavox {
namespace {

constexpr int gutter = 4;

class ContactSheet {
public:
    ContactSheet(int count, int columns, PixelSize cell)
        : cell_(cell), columns_(columns),
          image_(offsetOf(columns_, cell.width), offsetOf((count + columns_ - 1) / columns_, cell.height)) {
        SDL_FillRect(image_.surface(), nullptr, SDL_MapRGB(image_.surface()->format, 255, 255, 255));
    }

    void paste(int index, const Image& frame) {
        const SDL_Rect place{offsetOf(index % columns_, cell_.width), offsetOf(index / columns_, cell_.height),
                             cell_.width, cell_.height};
        checkSdl(SDL_SoftStretchLinear(frame.surface(), nullptr, image_.surface(), &place) == 0,
                 "cannot shrink a frame");
    }

    Image finish() && { return std::move(image_); }

private:
    static int offsetOf(int cells, int cellLength) { return gutter + cells * (cellLength + gutter); }

    PixelSize cell_;
    int columns_;
    Image image_;
};

} // namespace

struct Photographer::Studio {
    Studio(PixelSize size, const std::filesystem::path& dataDir)
        : window(Window::offscreen(size.width, size.height)), renderer(window, dataDir) {}

    Window window;
    Renderer renderer;
};

Photographer::Photographer(Simulation& simulation, const DriverOptions& options)
    : simulation_(simulation), dataDir_(options.dataDir), size_(options.window) {}

Photographer::~Photographer() = default;

Image Photographer::shot() {
    DrawList list;
    buildDrawList(simulation_.runtime().root, list);
    if (!studio_)
        studio_ = std::make_unique<Studio>(size_, dataDir_);
    return studio_->renderer.snapshot(list, simulation_.device().orientation());
}

Image Photographer::contactSheet(int count, Duration interval) {
    const int columns = static_cast<int>(std::ceil(std::sqrt(count)));
    return contactSheet(count, columns, [&](int index) {
        if (index > 0)
            simulation_.wait(interval);
    });
}

Image Photographer::contactSheet(int count, int columns, const std::function<void(int)>& advanceTo) {
    ContactSheet sheet(count, columns, {.width = size_.width / 2, .height = size_.height / 2});
    for (int index = 0; index < count; ++index) {
        advanceTo(index);
        sheet.paste(index, shot());
    }
    return std::move(sheet).finish();
}

} // namespace armavox
