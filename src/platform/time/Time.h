#pragma once

#include <chrono>

namespace armavox {

using namespace std::chrono_literals;

using Duration = std::chrono::microseconds;
/// The app's own time, counted from its start. It leaves out stalls, so it can lag the wall clock.
using Instant = std::chrono::microseconds;

/// For durations that are computed; write fixed ones as `65ms`.
constexpr Duration seconds(double count) {
    return std::chrono::round<Duration>(std::chrono::duration<double>(count));
}

constexpr double inSeconds(Duration duration) {
    return std::chrono::duration<double>(duration).count();
}

} // namespace armavox
