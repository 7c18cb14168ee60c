#pragma once

#include "weapons/common/effects/BarrelSmokeLoop.h"
#include "weapons/common/effects/FlickerFlash.h"
#include "weapons/common/effects/MuzzleFlash.h"
#include "weapons/common/effects/MuzzleSmoke.h"
#include "weapons/common/effects/StageRecoil.h"

#include <optional>

namespace armavox {

struct Shot {
    std::string_view fireSound;
    std::string_view fireSoundSilenced;
    Recoil recoil;
    Flash flash;
    Puff puff;
    TorchStyle torch = TorchStyle::blink;
    std::string_view barrelSmoke = "mc_BarrelSmoke";
    /// A flash that the shot throws out behind the muzzle, such as at a revolver's cylinder gap; none if empty.
    std::string_view gapFlash;
};

/// What is fitted to the muzzle.
enum class Muzzle { bare, flashHider, silencer };

/// All that is seen, heard and felt of a shot: report, recoil, flash, smoke and torch.
class ShotEffects {
public:
    enum class WithPuff { no, yes };

    ShotEffects(StageGun& gun, const Shot& shot);

    void fire(WithPuff withPuff = WithPuff::yes);
    /// For a longer or shorter barrel: flash and smoke come from this far ahead of where the art has them.
    void moveMuzzle(double offsetX);
    double muzzleOffsetX() const { return muzzleOffsetX_; }

    Muzzle muzzle = Muzzle::bare;
    StageRecoil recoil;
    MuzzleFlash flash;
    std::optional<MuzzleFlash> gapFlash;
    BarrelSmokeLoop barrelSmoke;
    FlickerFlash torch;

    /// For what moves with the recoil, such as a mount: the kick begins.
    Signal<> kicking;

private:
    void forwardRecoil();

    StageGun& gun_;
    MuzzleSmoke puffs_;
    Sound fireSound_;
    Sound fireSoundSilenced_;
    double fireBurstInitialX_;
    double muzzleSmokeInitialX_;
    double muzzleOffsetX_ = 0;
};

} // namespace armavox
