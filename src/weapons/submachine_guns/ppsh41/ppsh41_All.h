#pragma once

#include "weapons/submachine_guns/HandleSafety.h"
#include "weapons/submachine_guns/SubmachineGun.h"
#include "weapons/submachine_guns/ppsh41/SlidingSelector.h"

namespace armavox {

/// The PPSh-41. A catch on the handle locks the bolt at either end of its short travel, and the magazine's latch hangs
/// open for as long as the magazine is out.
class ppsh41_All final : public SubmachineGun {
public:
    static constexpr double releaseHeldOpen = -75;

    explicit ppsh41_All(WeaponHost& host);

    SlidingSelector selector;
    Clip& magRelease;

private:
    void tweenMagReleasePush();
    void resetMagRelease();

    HandleSafety safety_;
};

} // namespace armavox
