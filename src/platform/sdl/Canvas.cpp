#include "platform/sdl/Canvas.h"

#include "platform/sdl/Window.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

namespace armavox {
namespace {

Handle<SDL_Renderer> createRenderer(const Window& window) {
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    // SDL tries its drivers best first, and the last of them is software.
    return own(SDL_CreateRenderer(window.get(), -1, SDL_RENDERER_PRESENTVSYNC), "cannot draw in the window");
}

int largestTextureOf(SDL_Renderer* renderer) {
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(renderer, &info);
    const int limit = std::min(info.max_texture_width, info.max_texture_height);
    return limit > 0 ? limit : SDL_MAX_SINT32;
}

SDL_Rect nearestPixels(const Rect& rect) {
    const auto nearest = [](double value) { return static_cast<int>(std::lround(value)); };
    const int left = nearest(rect.x);
    const int top = nearest(rect.y);
    return {left, top, nearest(rect.x + rect.width) - left, nearest(rect.y + rect.height) - top};
}

SDL_Vertex vertexAt(Point point, const Quad& quad) {
    const auto fraction = [](double value) { return static_cast<float>(std::clamp(value, 0.0, 1.0)); };
    const Point inWindow = quad.toWindow(point);
    const auto alpha = static_cast<Uint8>(std::lround(fraction(quad.alpha) * 255));
    return {.position = {static_cast<float>(inWindow.x), static_cast<float>(inWindow.y)},
            .color = {quad.tint.red, quad.tint.green, quad.tint.blue, alpha},
            .tex_coord = {fraction((point.x - quad.rect.x) / quad.rect.width),
                          fraction((point.y - quad.rect.y) / quad.rect.height)}};
}

} // namespace

Canvas::Canvas(const Window& window)
    : renderer_(createRenderer(window)), largestTexture_(largestTextureOf(renderer_.get())) {
    SDL_SetRenderDrawBlendMode(renderer_.get(), SDL_BLENDMODE_BLEND);
}

Canvas::~Canvas() = default;

Rect Canvas::bounds() const {
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(renderer_.get(), &width, &height);
    return {0, 0, static_cast<double>(width), static_cast<double>(height)};
}

Texture Canvas::upload(const Image& image) {
    Texture texture = own(SDL_CreateTexture(renderer_.get(), SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                            image.width(), image.height()),
                          "cannot make a texture");
    checkSdl(SDL_UpdateTexture(texture.get(), nullptr, image.surface()->pixels, image.surface()->pitch) == 0,
             "cannot fill a texture");
    SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
    return texture;
}

void Canvas::begin(const Rect& area) {
    SDL_SetRenderDrawColor(renderer_.get(), 0, 0, 0, SDL_ALPHA_OPAQUE);
    SDL_RenderClear(renderer_.get());
    const SDL_Rect clip = nearestPixels(area);
    SDL_RenderSetClipRect(renderer_.get(), &clip);
}

void Canvas::paint(const Quad& quad, const Polygon& outline) {
    vertices_.clear();
    fan_.clear();
    for (const Point corner : outline.empty() ? quad.rect.corners() : intersection(quad.rect.corners(), outline))
        vertices_.push_back(vertexAt(corner, quad));
    for (int corner = 2; corner < std::ssize(vertices_); ++corner)
        fan_.insert(fan_.end(), {0, corner - 1, corner});
    if (!fan_.empty())
        SDL_RenderGeometry(renderer_.get(), quad.texture, vertices_.data(), vertices_.size(), fan_.data(), fan_.size());
}

Image Canvas::read() {
    const SDL_Rect all = nearestPixels(bounds());
    Image image(all.w, all.h);
    const SDL_Surface& into = *image.surface();
    checkSdl(SDL_RenderReadPixels(renderer_.get(), &all, into.format->format, into.pixels, into.pitch) == 0,
             "cannot read the frame");
    return image;
}

void Canvas::present() {
    SDL_RenderPresent(renderer_.get());
}

} // namespace armavox
