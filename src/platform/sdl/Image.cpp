#include "platform/sdl/Image.h"

#include <SDL_image.h>

namespace armavox {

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

Colour Image::colourAt(int x, int y) const {
    const auto* pixel = static_cast<const std::uint8_t*>(surface_->pixels) + y * surface_->pitch + x * 4;
    return {pixel[0], pixel[1], pixel[2]};
}

void Image::savePng(const std::filesystem::path& file) const {
    checkSdl(IMG_SavePNG(surface(), file.c_str()) == 0, "cannot write " + file.string());
}

} // namespace armavox
