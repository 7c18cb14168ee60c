#include "platform/device/Jerk.h"

#include <algorithm>

namespace armavox {
namespace {

constexpr double step = 0.8;
/// The guns compare readings up to 75 ms apart, and take a change of 0.3 g for a jerk.
constexpr double fadePerSecond = 2;

} // namespace

void Jerk::start(Instant now) {
    peak_ = strengthAt(now) + step;
    start_ = now;
}

Acceleration Jerk::at(Instant now) const {
    const double strength = strengthAt(now);
    return {strength, strength, strength};
}

double Jerk::strengthAt(Instant now) const {
    const Duration age = std::max(now - start_, Duration::zero());
    return std::max(0.0, peak_ - fadePerSecond * inSeconds(age));
}

} // namespace armavox
