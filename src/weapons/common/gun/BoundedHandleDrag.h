#pragma once

#include "weapons/common/gun/BoltGroup.h"
#include "weapons/common/gun/HandleGrip.h"

namespace armavox {

/// A finger drawing the handle straight back along its track. One that slides onto the handle picks it up, even from
/// its spring; one that slides off lets it go.
class BoundedHandleDrag {
public:
    BoundedHandleDrag(StageGun& gun, BoltGroup& bolt, const GripSheet& sheet);

    /// The handle comes no further forward than this: the lock point, say, while it is held open.
    void limitTo(double frontX) { frontX_ = frontX; }
    /// The handle sits in a notch, with only this play.
    void confineTo(Range notch) { notch_ = notch; }
    void leaveNotch() { notch_.reset(); }
    bool isInNotch() const { return notch_.has_value(); }
    /// A finger is drawing the handle.
    bool isHeld() const { return gun_.surroundings.fingers.isDragging(bolt_.handle); }
    /// Takes the handle from the finger, until the finger next moves on it.
    void stopDrag();

    /// While a finger that came down on it holds on, the hit box is this much larger about its origin, so that a
    /// slanting or overlong stroke neither drops the handle nor strays onto its neighbours.
    void growWhileHeld(double scale);

    Clip& hitBox() const { return grip_.hitBox; }

    /// While this says no, a finger does not move the handle.
    std::function<bool()> canDrag = [] { return true; };
    /// A finger has come down on the handle.
    Signal<const TouchEvent&> grabbed;
    /// It holds the handle: when it comes down and at every move.
    Signal<const TouchEvent&> held;
    /// It has lifted or slid off. Now the springs take over.
    Signal<> released;

private:
    void fl_DragChargingHandleBegin(const TouchEvent& touch);
    void fl_DragChargingHandleBeginSound(const TouchEvent& touch);
    void fl_DragChargingHandleEnd();
    Rect mcChargingHandleDragBounds() const;

    StageGun& gun_;
    BoltGroup& bolt_;
    HandleGrip grip_;
    double frontX_;
    std::optional<Range> notch_;
    double chargingHandleYBound_;
};

} // namespace armavox
