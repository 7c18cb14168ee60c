#pragma once

#include "weapons/common/gun/Trigger.h"

namespace armavox {

/// Hammer, pawl and trigger of a double-action revolver, and the gun's `isCocked` with them.
/// A tap cocks or lowers the hammer; the trigger drops it, after drawing it back if need be.
class RevolverLock {
public:
    explicit RevolverLock(StageGun& gun);

    bool hammerAnimating() const { return hammerAnimating_; }
    bool triggerHeld() const { return triggerHeld_; }
    /// The hammer and trigger answer again, even if the hammer is still moving.
    void interrupt() { hammerAnimating_ = false; }

    Signal<> cocking;
    Signal<> struck;

private:
    void fl_TriggerTouchBegin();
    void fl_TriggerTouchEnd();
    void fl_HammerTouchBegin();
    void cockHammer();
    void decockHammer();
    void slamHammer();
    void swing(bool back, Duration time);

    StageGun& gun_;
    Trigger trigger_;
    Clip& hammer_;
    Clip& pawl_;
    Sound triggerSound_;
    Sound cockingSound_;
    Sound decockingSound_;
    bool hammerAnimating_ = false;
    bool triggerHeld_ = false;
    bool fallWhenBack_ = false;
};

} // namespace armavox
