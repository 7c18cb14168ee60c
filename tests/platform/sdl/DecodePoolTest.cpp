#include "platform/sdl/DecodePool.h"

#include <gtest/gtest.h>

#include <atomic>
#include <optional>

namespace armavox {
namespace {

TEST(PixelAllowanceTest, DecodingsRunTogetherOnlyWhileTheirPixelsFitAndOneAloneRunsHoweverLarge) {
    PixelAllowance allowance(10);
    std::optional<PixelAllowance::Held> first;
    first.emplace(allowance, 6);
    std::atomic<bool> secondRan = false;
    std::jthread second([&] {
        const PixelAllowance::Held held(allowance, 6);
        secondRan = true;
    });
    { const PixelAllowance::Held fits(allowance, 4); }
    std::this_thread::sleep_for(std::chrono::milliseconds(50)); // time enough for the second to run, were it let
    EXPECT_FALSE(secondRan);

    first.reset();
    second.join();
    EXPECT_TRUE(secondRan);
    const PixelAllowance::Held alone(allowance, 100);
}

} // namespace
} // namespace armavox
