#include "platform/sound/SampleClock.h"

#include <algorithm>

namespace armavox {
namespace {

constexpr Duration usualFrame = seconds(1.0 / 60);
constexpr Duration watchLength = 500ms;
/// Covers the jitter of both threads.
constexpr SampleFrames wantedSlack = inSampleFrames(3ms);
/// Until a watch has shown how frames and buffers interleave, allow for a whole buffer more.
constexpr SampleFrames cautiousSlack = wantedSlack + 512;
/// More slack than this means that the device has stood still.
constexpr SampleFrames greatestSlack = inSampleFrames(80ms);
constexpr SampleFrames inaudibleShift = inSampleFrames(500us);

} // namespace

void SampleClock::sync(Instant now, SampleFrames nextToRender) {
    const Instant earliestDue = lastSync_.value_or(now - usualFrame);
    const SampleFrames slack = inSampleFrames(earliestDue) + offset_ - nextToRender;
    lastSync_ = now;

    if (slack < 0 || slack > greatestSlack) {
        offset_ += cautiousSlack - slack;
        watch_ = {.since = now};
        return;
    }
    watch_.leastSlack = std::min(watch_.leastSlack, slack);
    if (now - watch_.since >= watchLength) {
        correctDrift();
        watch_ = {.since = now};
    }
}

SampleFrames SampleClock::schedule(Instant due) {
    watch_.heardPlays = true;
    return inSampleFrames(due) + offset_;
}

void SampleClock::correctDrift() {
    const SampleFrames error = wantedSlack - watch_.leastSlack;
    offset_ += watch_.heardPlays ? std::clamp(error, -inaudibleShift, inaudibleShift) : error;
}

} // namespace armavox
