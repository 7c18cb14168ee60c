#include "platform/sdl/FrameClock.h"

#include <algorithm>
#include <thread>

namespace armavox {

Duration FrameClock::lap() {
    const auto elapsed = std::chrono::floor<Duration>(Clock::now() - lastLap_);
    lastLap_ += elapsed;
    return elapsed;
}

void FrameClock::pace(int refreshRate) {
    // A shade faster than the display, so that a working vsync always sets the pace.
    frameDue_ = std::max(frameDue_ + seconds(1.0 / (refreshRate + 1)), Clock::now());
    std::this_thread::sleep_until(frameDue_);
}

} // namespace armavox
