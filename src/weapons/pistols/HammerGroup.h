#pragma once

#include "weapons/common/gun/Firearm.h"
#include "weapons/pistols/Hammer.h"

namespace armavox {

struct DoubleActionSheet {
    enum class Decocker { silent, audible };

    HammerSheet hammer;
    double triggerRestingBack = 0; ///< where the cocked hammer holds the trigger
    Decocker decocker = Decocker::silent;
};

/// A double-action lock. The hammer is cocked by a tap, by the slide or by the trigger itself, and falls at each pull.
/// The safety lowers it, and on safe it stays cocked only while the slide holds it back.
class HammerGroup {
public:
    HammerGroup(Firearm& gun, const DoubleActionSheet& sheet);

    /// The trigger is pulled with the slide home: the hammer is drawn back if need be, and falls as `fire` runs.
    void pull(const Action& fire);
    void triggerReleased();
    /// The slide has cycled, and leaves the hammer cocked.
    void cockedByShot();
    /// Its rules for the gun's pass over the slide's place.
    void followSlide();
    /// By the safety, or by a slide closing on safe. A slide that is right back holds the hammer.
    void decockHandle();
    void safetyApplied();
    bool canBeDecocked() const { return canBeDecocked_; }

    Hammer hammer;

private:
    void fl_CockandDecock();
    void cockHandle();
    void slamCockingHandle();
    void moveTrigger(double travel);

    Firearm& gun_;
    DoubleActionSheet sheet_;
    Scope pendingFall_;
    bool canBeDecocked_ = false; ///< the slide has cocked it, and on safe will lower it again
};

} // namespace armavox
