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

} // namespace

BareWindow::BareWindow()
    : renderer_(own(SDL_CreateRenderer(window_.get(), -1, 0), "cannot draw in the window")),
      texture_(translucentTexture(renderer_.get())) {}

void BareWindow::draw(Load load) {
    SDL_RenderClear(renderer_.get());
    for (int quad = 0; quad < load.quads; ++quad) {
        // All of one size, strung along the diagonal, with a texel for every pixel.
        const float side = std::sqrt(load.stagesCovered / load.quads);
        const float corner = (1 - side) * quad / load.quads;
        const auto [width, height] = benchSize;
        const SDL_FRect place{corner * width, corner * height, side * width, side * height};
        const SDL_Rect texels{0, 0, static_cast<int>(std::ceil(place.w)), static_cast<int>(std::ceil(place.h))};
        SDL_RenderCopyF(renderer_.get(), texture_.get(), &texels, &place);
    }
    finishFrame(window_);
}

const char* BareWindow::rendererName() const {
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(renderer_.get(), &info);
    return info.name;
}

} // namespace armavox
