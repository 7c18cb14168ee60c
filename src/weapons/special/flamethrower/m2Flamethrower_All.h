#pragma once

#include "platform/time/Timer.h"
#include "weapons/common/effects/BarrelSmokeLoop.h"
#include "weapons/common/effects/StageRecoil.h"
#include "weapons/common/gun/Trigger.h"
#include "weapons/special/flamethrower/FlameStream.h"
#include "weapons/special/flamethrower/FuelTanks.h"
#include "weapons/special/flamethrower/SoundLoop.h"

namespace armavox {

/// The M2 flamethrower. Armed, it burns for as long as the trigger is held, and for a moment after.
class m2Flamethrower_All final : public StageGun {
public:
    /// The rotations of `mc_Safety` and `mc_Safety_Trigger` when armed, and of the pulled trigger.
    static constexpr double safetyArmed = 10;
    static constexpr double safetyTriggerArmed = 15;
    static constexpr double triggerPulled = 15;

    explicit m2Flamethrower_All(WeaponHost& host);

    /// One puff of flame, which is faint unless the trigger is pressed.
    void createFire() { flames_.createFire(triggerPressed_ ? 1 : 0.3); }
    bool isArmed() const { return !safetyEngaged_; }

    void unloadMagOnStart() override { tanks.unloadMagazine(); }
    void killAllEventMonitors() override;
    void report(Readout& readout) const override;

    FuelTanks tanks;

private:
    void fl_SafetyTouchBegin();
    /// Squeezing the safeties is what arms the weapon.
    void engageSafety();
    void disengageSafety();
    void turnSafeties(bool armed);

    void fl_TriggerTouchBegin();
    void fl_TriggerTouchEnd();
    void letGoForSwap();

    void startBurst();
    void updateControls();
    void turnOffTimerWithDelay();
    void shutOffTimer();
    void silence();

    Trigger trigger_;
    const double triggerHitboxInitialWidth_;
    FlameStream flames_;
    StageRecoil recoil_;
    BarrelSmokeLoop smoke_;
    Timer fireTimer_;

    SoundLoop roar_;
    SoundLoop hiss_;
    Sound triggerSound_;
    Sound safetiesSound_;
    Channel click_;

    bool safetyEngaged_ = true;
    bool triggerPressed_ = false; ///< a press has started a burst, and has not been let go
};

} // namespace armavox
