#pragma once

#include "platform/display/Clip.h"

namespace armavox {

/// The thin smoke that curls from a hot barrel for some seconds.
class BarrelSmokeLoop {
public:
    BarrelSmokeLoop(Clip& smoke, Scope& owner);

    void startAfter(Duration delay);
    void startBarrelSmokeAnimation();
    /// Also cancels a start that is still waiting.
    void stopBarrelSmokeAnimation();

    Clip& clip;

private:
    void playBarrelSmokeAnimation();
    void fadeDownSmokeAnimation();

    Scope scope_;
    int lastFrame_;
};

} // namespace armavox
