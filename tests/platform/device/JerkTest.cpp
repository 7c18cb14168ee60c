#include "platform/device/Jerk.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace armavox {
namespace {

double leastChange(Acceleration from, Acceleration to) {
    return std::min({std::abs(to.x - from.x), std::abs(to.y - from.y), std::abs(to.z - from.z)});
}

TEST(Jerk, EachStartIsSharpAndTheWayBackIsNot) {
    Jerk jerk;
    for (const Instant start : {1000ms, 1100ms}) {
        const Acceleration before = jerk.at(start);
        jerk.start(start);
        EXPECT_GT(leastChange(before, jerk.at(start + 50ms)), 0.3);
    }
    for (Instant now = 1100ms; now < 2s; now += 25ms)
        EXPECT_LT(leastChange(jerk.at(now), jerk.at(now + 75ms)), 0.2);
    EXPECT_EQ(jerk.at(2s), Acceleration{});
}

} // namespace
} // namespace armavox
