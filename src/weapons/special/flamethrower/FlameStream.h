#pragma once

#include "weapons/common/gun/StageGun.h"

namespace armavox {

/// The jet: puffs of fire that leave the nozzle, swell, sink and burn out. They lie behind every part of the gun.
class FlameStream {
public:
    static constexpr Duration fireFlightTime = 1s;
    /// How many times its own size a puff swells to as it flies.
    static constexpr Range growth{13, 16};
    /// Smoke rises off the jet's top and hangs on past its end, so it lasts longer and swells less.
    static constexpr Duration smokeFlightTime = 1600ms;
    static constexpr Range smokeGrowth{7, 10};

    explicit FlameStream(StageGun& gun)
        : gun_(gun), tongue_(gun["mc_Tongue"]), symbol_(gun.effectArt("flamethrower_Flame", growth.to)),
          smoke_(gun.effectArt("flamethrower_Smoke", smokeGrowth.to)) {}

    /// Throws one puff, which is at its brightest at `midFlameAlpha`.
    void createFire(double midFlameAlpha);
    int alive() const { return alive_; }

private:
    void fly(Clip& flame, double midFlameAlpha);
    void smoke(double midFlameAlpha);

    StageGun& gun_;
    Clip& tongue_; ///< joins the nozzle to the puffs, which are still small and far apart there
    const Symbol& symbol_;
    const Symbol& smoke_;
    int flamePick_ = 1;
    int smokeCountdown_ = 0;
    int alive_ = 0;
};

} // namespace armavox
