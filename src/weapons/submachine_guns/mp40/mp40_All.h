#pragma once

#include "weapons/common/gun/FlipPart.h"
#include "weapons/submachine_guns/HandleSafety.h"
#include "weapons/submachine_guns/RecoilSpring.h"
#include "weapons/submachine_guns/SubmachineGun.h"

namespace armavox {

/// The MP40. It fires on automatic only, its handle is lifted into a notch at either end of the slot for safe, and it
/// kicks harder with its stock folded.
class mp40_All final : public SubmachineGun {
public:
    explicit mp40_All(WeaponHost& host);

    void report(Readout& readout) const override;

    RecoilSpring spring;

private:
    void boltMoved() override;
    void chooseRecoil() override;

    bool holdingGrip() const { return !stock_.isFlipped(); }
    void wireStock();
    void wireMagRelease();
    void reportTouches();

    HandleSafety safety_;
    FlipPart stock_;
};

} // namespace armavox
