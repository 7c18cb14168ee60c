#pragma once

#include "weapons/common/gun/StageGun.h"

namespace armavox {

struct LockoutSheet {
    /// Hit boxes that are out of reach while the handle or the trigger is held.
    std::vector<std::string_view> others;
    /// Those that are out of reach only while the handle is held.
    std::vector<std::string_view> besideHandle;
    /// Those of levers, which put handle, trigger and magazine release out of reach until the finger lifts.
    std::vector<std::string_view> levers;
    /// A handle that flies with the bolt may be left alone this long after the trigger.
    Duration handleRests{};
};

/// One control at a time: a finger that works one hides the hit boxes that it might stray onto.
class ControlLockout {
public:
    ControlLockout(StageGun& gun, Clip& handleBox, Clip& triggerBox, const LockoutSheet& sheet);

    /// Though the trigger be held.
    void makeCHHitboxVisible() { handleBox_.show(); }
    /// The bolt has come to rest with the trigger perhaps still held.
    void boltRests();

    /// The handle is within reach again after its rest.
    Signal<> handleRested;

private:
    void handleHeld(bool held);
    void triggerHeld(bool held);
    void leverHeld(bool held);
    void fl_endSelectorTouch();

    StageGun& gun_;
    Clip& handleBox_;
    Clip& triggerBox_;
    std::vector<Clip*> others_;
    std::vector<Clip*> besideHandle_;
    Duration handleRests_;
    Scope resting_;
    bool leverIsHeld_ = false;
};

} // namespace armavox
