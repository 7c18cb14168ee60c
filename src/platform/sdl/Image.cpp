#include "platform/sdl/Image.h"

#include <SDL_image.h>

namespace armavox {
namespace {

std::span<Image::Pixel> rowOf(const SDL_Surface& surface, int y) {
    auto* const start = static_cast<std::byte*>(surface.pixels) + static_cast<std::ptrdiff_t>(y) * surface.pitch;
    return {reinterpret_cast<Image::Pixel*>(start), static_cast<std::size_t>(surface.w)};
}

} // namespace

Image::Image(int width, int height)
    : surface_(
          own(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32), "cannot make an image")) {
    SDL_FillRect(surface(), nullptr, SDL_MapRGBA(surface_->format, 255, 255, 255, 0));
}

Image Image::load(const std::filesystem::path& file) {
    const std::string failure = "cannot load " + file.string();
    Surface loaded = own(IMG_Load(file.c_str()), failure);
    if (loaded->format->format != SDL_PIXELFORMAT_RGBA32)
        loaded = own(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0), failure);
    return Image(std::move(loaded));
}

int Image::width() const {
    return surface_->w;
}

int Image::height() const {
    return surface_->h;
}

std::size_t Image::bytes() const {
    return static_cast<std::size_t>(surface_->pitch) * surface_->h;
}

std::span<Image::Pixel> Image::row(int y) {
    return rowOf(*surface_, y);
}

std::span<const Image::Pixel> Image::row(int y) const {
    return rowOf(*surface_, y);
}

Colour Image::colourAt(int x, int y) const {
    const Pixel pixel = row(y)[x];
    return {pixel.red, pixel.green, pixel.blue};
}

void Image::savePng(const std::filesystem::path& file) const {
    checkSdl(IMG_SavePNG(surface(), file.c_str()) == 0, "cannot write " + file.string());
}

} // namespace armavox
