#pragma once

#include "weapons/rifles/OperatingRod.h"

namespace armavox {

/// The pin on the carbine's slide. A finger that has drawn the slide back and then moves down presses it into its
/// notch, and the action stays open whatever the magazine holds.
class ManualBoltLock {
public:
    static constexpr double travel = 20;

    ManualBoltLock(StageGun& gun, BoltGroup& action, OperatingRod& rod);

    bool isEngaged() const { return manualBoltReleaseEngaged_; }
    void releaseBoltLockButton();

    Clip& button;
    const double chBoltLockInitialY;

private:
    void fl_DragChargingHandleMove(Point finger);
    void manuallyLockBoltRelease();
    void moveButton(double down);

    Scope& scope_;
    BoltGroup& action_;
    OperatingRod& rod_;
    Sound boltReleaseDownSound_;
    Point finger_;                      ///< in the gun, at its last move
    double chargingHandleInitialY_ = 0; ///< of the finger, when it had done drawing the slide back
    bool manualBoltReleaseEngaged_ = false;
};

} // namespace armavox
