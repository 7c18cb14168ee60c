#pragma once

#include "weapons/common/gun/StageGun.h"

namespace armavox {

struct Flash {
    enum class Look { plays, oneNewPicture };
    enum class End { fades, vanishes };

    Look look = Look::plays;
    End end = End::fades;
    Duration endTime = 30ms; ///< counted from the peak of the recoil
};

/// Works `mc_FireBurst`.
class MuzzleFlash {
public:
    MuzzleFlash(StageGun& gun, const Flash& flash);

    void burst();
    void die();

    Clip& clip;

private:
    void hideAndRemoveMuzzleFlash();

    Random& random_;
    Scope dying_;
    Flash sheet_;
};

} // namespace armavox
