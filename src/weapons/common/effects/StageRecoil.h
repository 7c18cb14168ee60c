#pragma once

#include "weapons/common/gun/StageGun.h"

namespace armavox {

struct Recoil {
    double widthDivisor = 0; ///< the gun jumps back by its width over this
    double rotation = 0;     ///< negative lifts the muzzle
    Duration kick = 40ms;
    Duration settle = 200ms;
};

/// Throws the whole gun back on its stage and returns it, whichever way it faces and wherever it is placed meanwhile.
class StageRecoil final : private Tweenable {
public:
    StageRecoil(StageGun& gun, const Recoil& recoil) : sheet(recoil), gun_(gun) {}

    /// `atPeak` runs as the return begins.
    void kick(Action atPeak);
    /// The two halves of a kick, for a weapon that stays back for as long as it fires.
    Tween& pushBack();
    void forwardRecoil();

    /// A mount or a stock may change it between shots.
    Recoil sheet;

private:
    double get(Property property) const override;
    void set(Property property, double value) override;

    StageGun& gun_;
};

} // namespace armavox
