#pragma once

#include "weapons/rifles/OperatingRodRifle.h"
#include "weapons/rifles/garand/EnBlocClip.h"

namespace armavox {

/// The M1 Garand. Empty, it holds its action open and throws its clip out; only a fresh clip frees the rod again.
class garand_All final : public OperatingRodRifle {
public:
    static constexpr double safetyOffRotation = -21;
    static constexpr double triggerPulled = 13;

    explicit garand_All(WeaponHost& host);

    void fitFlashHider(bool fitted);
    void report(Readout& readout) const override;

    EnBlocClip clip;

private:
    bool staysOpen() const override { return bulletCount() == 0; }
    void monitorHoldOpen() override;
    void takeUpLoadedRod();

    Point bareMuzzle_;
    bool endOfReload_ = false; ///< a clip has locked in, and the rod has not been touched since
};

} // namespace armavox
