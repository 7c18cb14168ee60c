#pragma once

#include "BenchWindow.h"
#include "Load.h"
#include "drive/Driver.h"
#include "platform/sdl/Renderer.h"

#include <iostream>

namespace armavox {

/// The app under a driver, with the real renderer in a window of its own.
class AppWindow {
public:
    Driver& driver() { return driver_; }
    Simulation& simulation() { return driver_.simulation; }

    /// The last of the app's own work on a frame.
    void buildFrame() { buildDrawList(simulation().runtime().root, list_); }
    void paintFrame() {
        renderer_.draw(list_, simulation().device().orientation());
        finishFrame(window_);
    }
    void draw() {
        buildFrame();
        paintFrame();
    }

    /// Runs a frame and draws it.
    void step() {
        simulation().step();
        draw();
    }
    /// Enters the screen, up to its first frame.
    void enter(std::string_view label) {
        simulation().deliver([&] { simulation().app().show(label); });
        step();
    }

    /// Of the frame just built.
    Load load() const { return loadOf(list_); }
    std::size_t pictureBytes() const { return renderer_.pictureBytes(); }

private:
    Driver driver_{{}, std::cerr};
    Window window_ = openBenchWindow();
    Renderer renderer_{window_, bakedDataFolder()};
    DrawList list_;
};

} // namespace armavox
