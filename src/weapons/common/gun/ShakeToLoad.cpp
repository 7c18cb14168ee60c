#include "weapons/common/gun/ShakeToLoad.h"

namespace armavox {
namespace {

bool jumped(double now, double before) {
    constexpr double threshold = 0.3;
    return now - threshold > before || now + threshold < before;
}

} // namespace

void ShakeToLoad::watch() {
    rest();
    if (!gun_.runtime.device.hasAccelerometer())
        return;
    // The fast one is started first, so that it sees a change before the slow one takes it for the new normal.
    samplers_.every(fastPeriod_, [this] { fl_LoadWithAccelerometer(); });
    samplers_.every(50ms, [this] { last_ = reading(); });
}

void ShakeToLoad::rest() {
    samplers_.clear();
    last_.reset();
}

void ShakeToLoad::fl_LoadWithAccelerometer() {
    if (!last_ || !gun_.options.useAccelerometer)
        return;
    const Acceleration now = reading();
    if (jumped(now.x, last_->x) && jumped(now.y, last_->y) && jumped(now.z, last_->z))
        jerked_();
}

} // namespace armavox
