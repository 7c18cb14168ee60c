#pragma once

#include "BenchWindow.h"
#include "Load.h"

namespace armavox {

/// The baseline: SDL alone, blending ready, smoothed textures onto quads.
class BareWindow {
public:
    BareWindow();

    /// The load's quads, each in its place, with a texel for every pixel.
    void draw(const Load& load);
    /// SDL's name for what draws: "opengl", "software" and so on.
    const char* rendererName() const;

private:
    Window window_ = openBenchWindow();
    Handle<SDL_Renderer> renderer_;
    std::array<Texture, 2> textures_; ///< taking turns wherever the load changes its texture
};

} // namespace armavox
