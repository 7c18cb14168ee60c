#pragma once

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
    std::optional<std::string> field(std::string_view name) const override;

    static constexpr double releaseTravel = 12;

    RecoilSpring spring;
    Clip& magRelease;

private:
    void monitorBoltActivity() override;

    FiringMode selectedMode() const;
    void fl_FireSelector_Switch();

    void wireMagazine();
    void tweenMagReleasePush();
    void AdvanceMagazinePlayhead(std::string_view stopLabel);

    HandleSafety safety_;
    Clip& selector_;
    double magReleaseInitialY_;
    Sound fireSelectSound_;
};

} // namespace armavox
