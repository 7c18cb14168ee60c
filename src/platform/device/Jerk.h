#pragma once

#include "platform/device/Acceleration.h"
#include "platform/time/Time.h"

namespace armavox {

/// A simulated jerk of the device: a sudden step on all three axes, which fades too slowly for the way back to be
/// taken for a second jerk.
class Jerk {
public:
    /// A jerk on the heels of another steps up from what is left of that one.
    void start(Instant now);
    /// What to add to the device's reading.
    Acceleration at(Instant now) const;

private:
    double strengthAt(Instant now) const;

    Instant start_{};
    double peak_ = 0;
};

} // namespace armavox
