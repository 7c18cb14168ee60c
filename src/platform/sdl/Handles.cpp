#include "platform/sdl/Handles.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <stdexcept>
#include <string>

namespace armavox {

void SdlDeleter::operator()(SDL_Renderer* renderer) const {
    SDL_DestroyRenderer(renderer);
}

void SdlDeleter::operator()(SDL_Surface* surface) const {
    SDL_FreeSurface(surface);
}

void SdlDeleter::operator()(SDL_Texture* texture) const {
    SDL_DestroyTexture(texture);
}

void SdlDeleter::operator()(SDL_Window* window) const {
    SDL_DestroyWindow(window);
}

void SdlDeleter::operator()(TTF_Font* font) const {
    TTF_CloseFont(font);
}

void checkSdl(bool succeeded, std::string_view failure) {
    if (!succeeded)
        throw std::runtime_error(std::string(failure) + " (" + SDL_GetError() + ")");
}

Subsystem::Subsystem(std::uint32_t flag, std::string_view failure) : flag_(flag) {
    checkSdl(SDL_InitSubSystem(flag) == 0, failure);
}

Subsystem::~Subsystem() {
    SDL_QuitSubSystem(flag_);
    if (SDL_WasInit(SDL_INIT_EVERYTHING) == 0)
        SDL_Quit();
}

} // namespace armavox
