#include "platform/sdl/SdlDevice.h"

#include "platform/linux/IioAccelerometer.h"

#include <SDL.h>

#include <iostream>

namespace armavox {

SdlDevice::SdlDevice(std::filesystem::path storeFolder, const std::filesystem::path& sysfsRoot)
    : storeFolder_(std::move(storeFolder)), torch_(sysfsRoot) {
    if (const auto accelerometer = IioAccelerometer::find(sysfsRoot))
        sensor_.emplace([chip = *accelerometer] { return chip.read(); });
    // On a desktop SDL starts out taking text.
    showKeyboard(false);
}

Acceleration SdlDevice::acceleration(Instant now) {
    return (sensor_ ? sensor_->latest() : Acceleration{}) + jerk_.at(now);
}

void SdlDevice::keepAwake() {
    SDL_DisableScreenSaver();
}

void SdlDevice::openLink(std::string_view link) {
    if (!link.empty() && SDL_OpenURL(std::string(link).c_str()) != 0)
        debug("could not open " + std::string(link) + ": " + SDL_GetError());
}

void SdlDevice::showKeyboard(bool shown) {
    if (shown)
        SDL_StartTextInput();
    else
        SDL_StopTextInput();
}

bool SdlDevice::isKeyboardShown() const {
    return SDL_IsTextInputActive();
}

void SdlDevice::debug(std::string_view line) {
    std::cerr << std::string(line) + '\n';
}

} // namespace armavox
