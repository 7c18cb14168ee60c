#include "weapons/common/effects/FlickerFlash.h"

namespace armavox {
namespace {

constexpr Duration linger = 100ms;
/// Longer than the slowest automatic cycle.
constexpr Duration longestGapInBurst = 250ms;

} // namespace

void FlickerFlash::shot() {
    if (!gun_.options.enableCameraFlash)
        return;
    gun_.host.torch().turnOnFlash();
    // However the burst is broken off, the light does not outlast it.
    watchdog_.clear();
    watchdog_.after(longestGapInBurst, [this] { turnOffFlash(); });
}

void FlickerFlash::recoilPeaked() {
    if (style_ == TorchStyle::blink)
        turnOffFlash();
    else if (gun_.options.enableFlashPulsate || !burstGoesOn())
        burstEnded();
}

void FlickerFlash::burstEnded() {
    if (style_ == TorchStyle::blink)
        return;
    if (gun_.firingMode() == FiringMode::semi)
        turnOffFlashWithDelay();
    else
        turnOffFlash();
}

void FlickerFlash::turnOffFlashWithDelay() {
    gun_.scope.after(linger, [this] { turnOffFlash(); });
}

void FlickerFlash::turnOffFlash() {
    watchdog_.clear();
    if (gun_.options.enableCameraFlash)
        gun_.host.torch().turnOffFlash();
}

bool FlickerFlash::burstGoesOn() const {
    return gun_.repeatCycle() && gun_.onAutomatic() && gun_.bulletCount() > 0 && !gun_.rifleIsJammed();
}

} // namespace armavox
