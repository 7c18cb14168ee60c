#pragma once

#include "weapons/common/gun/StageGun.h"

namespace armavox {

/// How a gun's shots light the device's torch.
enum class TorchStyle {
    blink, ///< for the kick of each shot
    /// A single shot lingers. A burst keeps the torch lit throughout, or flickers if the user asked for that.
    burst,
};

class FlickerFlash {
public:
    FlickerFlash(StageGun& gun, TorchStyle style) : gun_(gun), style_(style), watchdog_(gun.scope.inner()) {}

    void shot();
    void recoilPeaked();
    /// The cycle does not repeat.
    void burstEnded();
    void turnOffFlashWithDelay();
    void turnOffFlash();

private:
    bool burstGoesOn() const;

    StageGun& gun_;
    TorchStyle style_;
    Scope watchdog_;
};

} // namespace armavox
