#pragma once

#include "weapons/pistols/webley/SixChambers.h"

namespace armavox {

/// The turning of the cylinder, a sixth of a chamber at a step: by the lock, by a finger, or spinning freely.
class Cylinder {
public:
    /// `isFree` says whether a finger may turn it now.
    Cylinder(StageGun& gun, SixChambers& chambers, std::function<bool()> isFree);

    /// The chamber that the hammer strikes.
    int currentRound() const { return currentRound_; }
    /// Brings up the next chamber, however far a finger has already turned towards it.
    void turnByLock();
    /// Squares the current chamber with the barrel.
    void lockUp();
    /// Ends a free spin.
    void stopCylinderAnimation();

private:
    /// True if the step completes a chamber.
    bool step();
    void stepByLock();
    void spinCylinder(Duration cylinderSpinSpeed);
    void advanceCurrentRoundCount() { currentRound_ = currentRound_ % SixChambers::count + 1; }

    bool fingerHasCome(double y, double distance) const;
    void fl_CylinderTouchBegin(double y);
    void fl_CylinderTouchMove(double y);
    void fl_CylinderTouchRollOut(double y);

    SixChambers& chambers_;
    Clip& clip_;
    std::function<bool()> isFree_;
    Scope turning_;
    Scope spinning_;
    Sound cylinderAdvanceSound_;
    Sound cylinderSpinSound_;
    Channel spinChannel_;
    int currentRound_;
    std::optional<double> initialFingerLocation_;
};

} // namespace armavox
