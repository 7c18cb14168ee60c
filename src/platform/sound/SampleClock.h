#pragma once

#include "platform/sound/Recording.h"

#include <limits>
#include <optional>

namespace armavox {

/// Maps the app's time to the audio stream's sample frames.
///
/// A display frame queues plays that fell due at any time since the frame before, and the device takes whole
/// buffers. The mapping therefore runs ahead of the device, by just enough that the earliest such play is still to
/// come. That lead is held steady, because any change of it is heard as a limp in a burst.
class SampleClock {
public:
    /// `nextToRender` is the first sample frame that the device has not taken yet.
    void sync(Instant now, SampleFrames nextToRender);

    /// The sample frame at which to start a play.
    SampleFrames schedule(Instant due);

private:
    /// What has been seen since the lead was last corrected.
    struct Watch {
        Instant since{};
        SampleFrames leastSlack = std::numeric_limits<SampleFrames>::max();
        bool heardPlays = false;
    };

    void correctDrift();

    SampleFrames offset_ = 0;
    std::optional<Instant> lastSync_;
    Watch watch_;
};

} // namespace armavox
