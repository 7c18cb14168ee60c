#pragma once

#include "weapons/common/gun/SprungPart.h"
#include "weapons/submachine_guns/HandleSafety.h"
#include "weapons/submachine_guns/RecoilSpring.h"
#include "weapons/submachine_guns/SubmachineGun.h"

namespace armavox {

/// The STEN Mk II. Its handle is lifted into a notch for safe, a push button chooses the mode, and its magazine, which
/// stands out from the far side, swings upright as it is taken off.
class sten_All final : public SubmachineGun {
public:
    explicit sten_All(WeaponHost& host);

    void unloadMagOnStart() override;
    void report(Readout& readout) const override;

    RecoilSpring spring;
    SprungPart magRelease;

private:
    void boltMoved() override;

    FiringMode selectedMode() const;
    void fl_FireSelector_Switch();

    void wireMagazine();
    void AdvanceMagazinePlayhead(std::string_view stopLabel);

    HandleSafety safety_;
    Clip& selector_;
    Sound fireSelectSound_;
};

} // namespace armavox
