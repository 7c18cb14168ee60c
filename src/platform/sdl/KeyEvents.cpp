#include "platform/sdl/KeyEvents.h"

#include "platform/sdl/SdlDevice.h"

#include <SDL.h>

namespace armavox {
namespace {

std::optional<Key> hardwareKey(SDL_Keycode code) {
    switch (code) {
    case SDLK_ESCAPE:
    case SDLK_AC_BACK: return Key::back;
    case SDLK_F1:
    case SDLK_APPLICATION:
    case SDLK_MENU: return Key::menu;
    case SDLK_F2:
    case SDLK_AC_SEARCH: return Key::search;
    default: return std::nullopt;
    }
}

std::optional<EditKey> editKey(SDL_Keycode code) {
    switch (code) {
    case SDLK_BACKSPACE: return EditKey::backspace;
    case SDLK_DELETE: return EditKey::erase;
    case SDLK_LEFT: return EditKey::left;
    case SDLK_RIGHT: return EditKey::right;
    case SDLK_HOME: return EditKey::home;
    case SDLK_END: return EditKey::end;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return EditKey::enter;
    default: return std::nullopt;
    }
}

} // namespace

void KeyEvents::handle(const SDL_Event& event, Instant now) {
    switch (event.type) {
    case SDL_KEYDOWN: return press(event.key, now);
    case SDL_KEYUP: return release(event.key);
    case SDL_TEXTINPUT: return input_.type(event.text.text);
    }
}

void KeyEvents::press(const SDL_KeyboardEvent& event, Instant now) {
    const SDL_Keycode code = event.keysym.sym;
    if (const auto key = editKey(code))
        input_.edit(*key);
    // Only editing repeats: a held BACK would run through one screen after another.
    if (event.repeat)
        return;
    if (const auto key = hardwareKey(code))
        input_.pressKey(*key);
    if (code == SDLK_SPACE && !device_.isKeyboardShown())
        device_.jerk(now);
}

void KeyEvents::release(const SDL_KeyboardEvent& event) {
    if (const auto key = hardwareKey(event.keysym.sym))
        input_.releaseKey(*key);
}

} // namespace armavox
