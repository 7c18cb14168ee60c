#pragma once

#include "platform/runtime/Runtime.h"

namespace armavox {

/// One visit to one screen: its placed controls and all that it starts. Its constructor is its entry code. It has no
/// name of its own, so its controls are reached from the root by theirs.
class Screen : public Clip {
public:
    /// Ends all that the screen started, and takes it off the display. Its own handlers may call this.
    virtual void close() {
        scope.clear();
        remove();
    }

protected:
    Screen(Runtime& runtime, std::string_view symbol) : Clip(runtime.art.symbol(symbol)), scope(runtime.scheduler) {
        setName({});
    }

    Scope scope;
};

} // namespace armavox
