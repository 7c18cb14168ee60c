#include "platform/linux/SensorThread.h"

#include <gtest/gtest.h>

#include <atomic>
#include <latch>

namespace armavox {
namespace {

using namespace std::chrono_literals;

TEST(SensorThread, NeverWaitsForTheSensorAndKeepsTheLastGoodReading) {
    std::latch sensorAnswers(1);
    std::atomic<int> readings = 0;
    SensorThread thread([&]() -> std::optional<Acceleration> {
        sensorAnswers.wait();
        return ++readings == 2 ? std::optional(Acceleration{1, 2, 3}) : std::nullopt;
    });
    EXPECT_EQ(thread.latest(), Acceleration{});

    sensorAnswers.count_down();
    while (readings < 4)
        std::this_thread::sleep_for(1ms);
    EXPECT_EQ(thread.latest(), (Acceleration{1, 2, 3}));
}

TEST(SensorThread, RestsWhenNobodyAsks) {
    std::atomic<int> readings = 0;
    SensorThread thread([&] {
        ++readings;
        return Acceleration{};
    });
    thread.latest();
    std::this_thread::sleep_for(400ms);
    EXPECT_LE(readings, 1 + SensorThread::readingsPerRequest);
}

} // namespace
} // namespace armavox
