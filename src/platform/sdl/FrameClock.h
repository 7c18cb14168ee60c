#pragma once

#include "platform/time/Time.h"

namespace armavox {

/// Measures frames by the wall clock, and paces them where vsync does not: some drivers promise it and never wait.
class FrameClock {
public:
    /// The time since the last lap.
    Duration lap();
    /// Sleeps only if frames come faster than the display can show them.
    void pace(int refreshRate);

private:
    using Clock = std::chrono::steady_clock;

    Clock::time_point lastLap_ = Clock::now();
    Clock::time_point frameDue_ = lastLap_;
};

} // namespace armavox
