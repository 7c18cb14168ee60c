#include "BenchWindow.h"

#include <SDL.h>

namespace armavox {

Window openBenchWindow() {
    SDL_SetHint(SDL_HINT_RENDER_VSYNC, "0");
    return Window::offscreen(benchSize.width, benchSize.height);
}

void finishFrame(const Window& window) {
    SDL_Renderer* renderer = SDL_GetRenderer(window.get());
    const SDL_Rect corner{0, 0, 1, 1};
    std::uint32_t pixel = 0;
    checkSdl(SDL_RenderReadPixels(renderer, &corner, SDL_PIXELFORMAT_RGBA32, &pixel, sizeof pixel) == 0,
             "cannot wait for the frame");
    SDL_RenderPresent(renderer);
}

} // namespace armavox
