#include "weapons/common/gun/ShakeToLoad.h"

#include <utility>

namespace armavox {
namespace {

bool jumped(double now, double before) {
    constexpr double threshold = 0.3;
    return now - threshold > before || now + threshold < before;
}

} // namespace

/// A jerk must count whenever it comes. So the slow sampler reports at once, and again at every call, and it too
/// compares each reading before it keeps it: where the fast period does not divide the slow one, as the grenade's 30 ms
/// does not divide 50, it may meet a jerk first.
void ShakeToLoad::watch() {
    if (!gun_.surroundings.device.hasAccelerometer())
        return;
    if (!std::exchange(watching_, true)) {
        // The fast one is started first, so that it sees a change before the slow one takes it for the new normal.
        samplers_.every(fastPeriod_, [this] { fl_LoadWithAccelerometer(); });
        samplers_.every(50ms, [this] { fl_GetConstantsFromAccelerometer(); });
    }
    fl_GetConstantsFromAccelerometer();
}

void ShakeToLoad::rest() {
    samplers_.clear();
    watching_ = false;
    last_.reset();
    testedAt_.reset();
}

void ShakeToLoad::fl_LoadWithAccelerometer() {
    testedAt_ = samplers_.now();
    if (last_ && isJerk(reading(), *last_))
        jerked_();
}

void ShakeToLoad::fl_GetConstantsFromAccelerometer() {
    const std::optional<Acceleration> before = std::exchange(last_, reading());
    if (before && testedAt_ != samplers_.now() && isJerk(*last_, *before))
        jerked_();
}

bool ShakeToLoad::isJerk(const Acceleration& now, const Acceleration& before) const {
    return gun_.options.useAccelerometer && jumped(now.x, before.x) && jumped(now.y, before.y) &&
           jumped(now.z, before.z);
}

} // namespace armavox
