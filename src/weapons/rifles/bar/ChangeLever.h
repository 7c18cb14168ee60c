#pragma once

#include "weapons/common/gun/StageGun.h"

namespace armavox {

/// The BAR's selector, which a finger drags a notch at a time: towards the muzzle from safe to the fast rate and on to
/// the slow one.
class ChangeLever {
public:
    explicit ChangeLever(StageGun& gun);

    static constexpr double degreesPerNotch = 50;
    static constexpr Duration turnTime = 500ms;

    Clip& lever;
    Clip& hitBox;

private:
    void fl_BeginFSMove(double fingerX);

    StageGun& gun_;
    Sound sound_;
    int notch_ = 0;
    double initialFSX_ = 0; ///< a finger that only slid onto the box is measured from the lever's pivot
};

} // namespace armavox
