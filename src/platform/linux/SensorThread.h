#pragma once

#include "platform/device/Acceleration.h"

#include <condition_variable>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>

namespace armavox {

/// Reads a slow sensor off the main thread, and only while somebody keeps asking for its readings.
class SensorThread {
public:
    /// Gives nothing if the reading failed.
    using Sensor = std::function<std::optional<Acceleration>()>;

    /// How many readings follow the last request: enough to bridge the guns' slowest sampler.
    static constexpr int readingsPerRequest = 10;

    explicit SensorThread(Sensor sensor);

    /// The last good reading.
    Acceleration latest();

private:
    void run(const std::stop_token& stop);
    bool awaitDemand(const std::stop_token& stop);

    Sensor sensor_;
    std::mutex mutex_;
    std::condition_variable_any demand_;
    int readingsWanted_ = 1;
    Acceleration latest_;
    std::jthread thread_;
};

} // namespace armavox
