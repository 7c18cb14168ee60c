#pragma once

#include "weapons/common/gun/StageGun.h"

namespace armavox {

/// A sharp jerk of the device works the gun. A slow sampler keeps the previous reading and a fast one compares with it;
/// a jerk changes all three axes at once. The sensor is left alone while there is nothing to load.
class ShakeToLoad {
public:
    ShakeToLoad(StageGun& gun, Action jerked, Duration fastPeriod = 25ms)
        : gun_(gun), samplers_(gun.scope.inner()), jerked_(std::move(jerked)), fastPeriod_(fastPeriod) {}

    /// Takes the present reading to compare with; called while it watches, it keeps its rhythm and looks again.
    void watch();
    void rest();

private:
    Acceleration reading() const { return gun_.surroundings.device.acceleration(samplers_.now()); }
    void fl_LoadWithAccelerometer();
    void fl_GetConstantsFromAccelerometer();
    bool isJerk(const Acceleration& now, const Acceleration& before) const;

    StageGun& gun_;
    Scope samplers_;
    Action jerked_;
    Duration fastPeriod_;
    bool watching_ = false;
    std::optional<Acceleration> last_;
    std::optional<Instant> testedAt_; ///< by the fast one
};

} // namespace armavox
