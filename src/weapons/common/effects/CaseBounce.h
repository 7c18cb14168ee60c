#pragma once

#include "weapons/common/gun/StageGun.h"

#include <array>

namespace armavox {

/// The end of whatever a gun throws out: it falls out of sight, and is heard to land.
class CaseBounce {
public:
    explicit CaseBounce(StageGun& gun)
        : gun_(gun), ejectSFXArray_{gun.sound("NineMM_Shell_Bounce_01"), gun.sound("NineMM_Shell_Bounce_02"),
                                    gun.sound("NineMM_Shell_Bounce_03")} {}

    /// On its way down it runs evenly to the x and rotation of `tumble`. It is removed when it lands.
    void drop(Clip& thrown, Duration fall, const Targets& tumble) {
        constexpr double groundY = 1000;
        gun_.scope.tween(thrown, fall, {.y = groundY, .alpha = 0}).ease(Ease::sineIn);
        gun_.scope.tween(thrown, fall, tumble).ease(Ease::linear).then([this, &thrown] { land(thrown); });
    }

    void land(Clip& thrown) {
        thrown.remove();
        ejectSFXArray_[gun_.runtime.random.index(ejectSFXArray_.size())].play();
    }

private:
    StageGun& gun_;
    std::array<Sound, 3> ejectSFXArray_;
};

} // namespace armavox
