#pragma once

#include "BenchWindow.h"
#include "Load.h"

namespace armavox {

/// The baseline: SDL alone, blending one smoothed texture onto upright quads.
class BareWindow {
public:
    BareWindow();

    /// As many quads as the load has, of the same area in all.
    void draw(Load load);
    /// SDL's name for what draws: "opengl", "software" and so on.
    const char* rendererName() const;

private:
    Window window_ = openBenchWindow();
    Handle<SDL_Renderer> renderer_;
    Texture texture_;
};

} // namespace armavox
