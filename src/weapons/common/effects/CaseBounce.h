#pragma once

#include "weapons/common/gun/StageGun.h"

#include <array>

namespace armavox {

/// The end of whatever a gun throws out: it is taken away, and is heard to land.
class CaseBounce {
public:
    explicit CaseBounce(StageGun& gun)
        : gun_(gun), ejectSFXArray_{gun.sound("NineMM_Shell_Bounce_01"), gun.sound("NineMM_Shell_Bounce_02"),
                                    gun.sound("NineMM_Shell_Bounce_03")} {}

    void land(Clip& thrown) {
        thrown.remove();
        ejectSFXArray_[gun_.surroundings.random.index(ejectSFXArray_.size())].play();
    }

private:
    StageGun& gun_;
    std::array<Sound, 3> ejectSFXArray_;
};

} // namespace armavox
