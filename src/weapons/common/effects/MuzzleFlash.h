#pragma once

#include "platform/time/Random.h"
#include "weapons/common/gun/StageGun.h"

#include <string_view>

namespace armavox {

struct Flash {
    enum class Look { plays, oneNewPicture };
    enum class End { fades, vanishes };

    Look look = Look::plays;
    End end = End::fades;
    Duration endTime = 30ms; ///< counted from the peak of the recoil
};

/// Works `mc_FireBurst`, or another flash of the same shot.
class MuzzleFlash {
public:
    MuzzleFlash(StageGun& gun, const Flash& flash, std::string_view clipName = "mc_FireBurst");

    void burst();
    /// Flares with the same strength and on the same picture as the shot's flash at the muzzle.
    void burstWith(const MuzzleFlash& muzzle);
    void die();

    Clip& clip;

private:
    void show(int picture, double alpha);
    void hideAndRemoveMuzzleFlash();

    Random& random_;
    /// Which picture a shot's flame starts on: a stream of its own, so that the look draws nothing from the rolls
    /// that decide the gun's jams.
    Random looks_{0x5eed'f1a3};
    int firstPicture_ = 1;
    Scope dying_;
    Flash sheet_;
};

} // namespace armavox
