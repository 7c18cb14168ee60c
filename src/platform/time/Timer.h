#pragma once

#include "platform/time/Scope.h"

namespace armavox {

/// A repeating timer that is started and stopped at will. It is created stopped, and stops when its owner is cleared.
class Timer {
public:
    Timer(Scope& owner, Duration period, Action tick)
        : scope_(owner.inner()), period_(period), tick_(std::move(tick)) {}

    bool running() const { return !run_.expired(); }
    void stop() { scope_.clear(); }

    /// A running timer keeps its beat.
    void start() {
        if (running())
            return;
        scope_.every(period_, tick_);
        run_ = scope_.lifetime();
    }

private:
    Scope scope_;
    Duration period_;
    Action tick_;
    Lifetime run_;
};

} // namespace armavox
