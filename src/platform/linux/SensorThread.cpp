#include "platform/linux/SensorThread.h"

#include "platform/time/Time.h"

namespace armavox {
namespace {

constexpr Duration pauseBetweenReadings = 15ms;

} // namespace

SensorThread::SensorThread(Sensor sensor)
    : sensor_(std::move(sensor)), thread_([this](const std::stop_token& stop) { run(stop); }) {}

Acceleration SensorThread::latest() {
    const std::scoped_lock lock(mutex_);
    readingsWanted_ = readingsPerRequest;
    demand_.notify_one();
    return latest_;
}

void SensorThread::run(const std::stop_token& stop) {
    while (awaitDemand(stop)) {
        if (const auto reading = sensor_()) {
            const std::scoped_lock lock(mutex_);
            latest_ = *reading;
        }
        std::this_thread::sleep_for(pauseBetweenReadings);
    }
}

bool SensorThread::awaitDemand(const std::stop_token& stop) {
    std::unique_lock lock(mutex_);
    demand_.wait(lock, stop, [this] { return readingsWanted_ > 0; });
    --readingsWanted_;
    return !stop.stop_requested();
}

} // namespace armavox
