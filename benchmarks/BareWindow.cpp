#include "BareWindow.h"

#include "platform/sdl/Image.h"

#include <SDL.h>

#include <cmath>

namespace armavox {
namespace {

Texture translucentTexture(SDL_Renderer* renderer) {
    const Image image(benchSize.width, benchSize.height);
    SDL_FillRect(image.surface(), nullptr, SDL_MapRGBA(image.surface()->format, 90, 100, 60, 200));
    Texture texture = own(SDL_CreateTextureFromSurface(renderer, image.surface()), "cannot make a texture");
    SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
    return texture;
}

Handle<SDL_Renderer> batchingRenderer(const Window& window) {
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    return own(SDL_CreateRenderer(window.get(), -1, 0), "cannot draw in the window");
}

std::array<SDL_Vertex, 4> verticesOf(const Load::Corners& corners) {
    const auto share = [](Point side, double whole) {
        return static_cast<float>(std::min(std::hypot(side.x, side.y) / whole, 1.0));
    };
    const auto vertex = [](Point corner, SDL_FPoint texel) {
        const Point pixel = corner * (benchSize.width / stageWidth);
        return SDL_Vertex{{static_cast<float>(pixel.x), static_cast<float>(pixel.y)}, {255, 255, 255, 255}, texel};
    };
    const float across = share(corners[1] - corners[0], stageWidth);
    const float down = share(corners[3] - corners[0], stageHeight);
    return {vertex(corners[0], {0, 0}), vertex(corners[1], {across, 0}), vertex(corners[2], {across, down}),
            vertex(corners[3], {0, down})};
}

} // namespace

BareWindow::BareWindow()
    : renderer_(batchingRenderer(window_)), textures_{translucentTexture(renderer_.get()),
                                                      translucentTexture(renderer_.get())} {}

void BareWindow::draw(const Load& load) {
    constexpr std::array triangles{0, 1, 2, 0, 2, 3};
    SDL_RenderClear(renderer_.get());
    std::size_t changes = 0;
    for (const auto& [corners, changesTexture] : std::span(load.placed).first(load.quads)) {
        changes += changesTexture ? 1 : 0;
        const auto vertices = verticesOf(corners);
        SDL_RenderGeometry(renderer_.get(), textures_[changes % 2].get(), vertices.data(), vertices.size(),
                           triangles.data(), triangles.size());
    }
    finishFrame(window_);
}

const char* BareWindow::rendererName() const {
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(renderer_.get(), &info);
    return info.name;
}

} // namespace armavox
