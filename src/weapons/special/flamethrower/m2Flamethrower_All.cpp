#include "weapons/special/flamethrower/m2Flamethrower_All.h"

namespace armavox {
namespace {

constexpr Recoil pushBack{.widthDivisor = 250, .rotation = -0.5, .kick = 750ms, .settle = 350ms};
constexpr Duration updateInterval = 15ms;
constexpr Duration afterBurn = 300ms;
constexpr Duration roarRise = 2s;

} // namespace

m2Flamethrower_All::m2Flamethrower_All(WeaponHost& host)
    : StageGun(host, "m2Flamethrower_All", {.simulateSmokeEffects = true}), tanks(*this, [this] { letGoForSwap(); }),
      trigger_(
          *this, {.pulled = triggerPulled}, [this] { fl_TriggerTouchBegin(); }, [this] { fl_TriggerTouchEnd(); }),
      triggerHitboxInitialWidth_(trigger_.hitBox.width()), flames_(*this), recoil_(*this, pushBack),
      smoke_((*this)["mc_BarrelSmoke"], scope), fireTimer_(scope, updateInterval, [this] { updateControls(); }),
      roar_(sound("M2Flamethrower_Fire"), scope), hiss_(sound("M2Flamethrower_Fuel_Hiss"), scope),
      triggerSound_(sound("M2Flamethrower_Trigger")), safetiesSound_(sound("M2Flamethrower_Safeties")) {
    (*this)["mc_hitbox_Safety"].on(Touch::begin, scope, [this] { fl_SafetyTouchBegin(); });
    on(Touch::end, scope, [this] { trigger_.hitBox.setWidth(triggerHitboxInitialWidth_); });
    surroundings.deactivated.listen(scope, [this] { silence(); });
}

void m2Flamethrower_All::fl_SafetyTouchBegin() {
    if (safetyEngaged_ && !tanks.tanksReloading())
        engageSafety();
    else
        disengageSafety();
}

void m2Flamethrower_All::engageSafety() {
    turnSafeties(true);
    if (tanks.hasFuel())
        hiss_.start();
    // Armed again before a held burst has died, it burns on, and so must its roar.
    if (triggerPressed_ && fireTimer_.running())
        roar_.fadeIn(roarRise);
}

void m2Flamethrower_All::disengageSafety() {
    turnSafeties(false);
    turnOffTimerWithDelay();
    hiss_.stop();
}

void m2Flamethrower_All::turnSafeties(bool armed) {
    click_ = safetiesSound_.play();
    scope.tween((*this)["mc_Safety"], 100ms, {.rotation = armed ? safetyArmed : 0});
    scope.tween((*this)["mc_Safety_Trigger"], 100ms, {.rotation = armed ? safetyTriggerArmed : 0});
    safetyEngaged_ = !armed;
}

void m2Flamethrower_All::fl_TriggerTouchBegin() {
    // The wand creeps back under the finger, which must not slip off.
    trigger_.hitBox.setWidth(2 * triggerHitboxInitialWidth_);
    click_ = triggerSound_.play();
    click_.setVolume(isArmed() ? 1 : 0.1);
    if (!isArmed())
        return;
    trigger_.pull();
    if (!triggerPressed_ && tanks.hasFuel())
        startBurst();
}

void m2Flamethrower_All::fl_TriggerTouchEnd() {
    recoil_.forwardRecoil();
    trigger_.hitBox.setWidth(triggerHitboxInitialWidth_);
    trigger_.letForward();
    turnOffTimerWithDelay();
    if (options.simulateSmokeEffects && triggerPressed_)
        smoke_.startAfter(1s);
    triggerPressed_ = false;
}

void m2Flamethrower_All::letGoForSwap() {
    if (isArmed())
        disengageSafety();
    triggerPressed_ = false;
    trigger_.letForward();
}

void m2Flamethrower_All::startBurst() {
    triggerPressed_ = true;
    smoke_.stopBarrelSmokeAnimation();
    roar_.fadeIn(roarRise);
    recoil_.pushBack();
    if (options.enableCameraFlash)
        host.torch().turnOnFlash();
    fireTimer_.start();
}

void m2Flamethrower_All::updateControls() {
    if (!options.unlimitedAmmo)
        tanks.burnOneUnit();
    createFire();
    createFire();
    if (tanks.hasFuel())
        return;
    fireTimer_.stop();
    turnOffTimerWithDelay();
    hiss_.fadeOut(250ms);
}

void m2Flamethrower_All::turnOffTimerWithDelay() {
    scope.after(afterBurn, [this] { shutOffTimer(); });
    roar_.fadeOut(1500ms);
}

void m2Flamethrower_All::shutOffTimer() {
    if (triggerPressed_ && isArmed())
        return;
    fireTimer_.stop();
    if (options.enableCameraFlash)
        host.torch().turnOffFlash();
}

void m2Flamethrower_All::silence() {
    roar_.stop();
    hiss_.stop();
    click_.stop();
    tanks.silence();
}

void m2Flamethrower_All::killAllEventMonitors() {
    StageGun::killAllEventMonitors();
    silence();
}

void m2Flamethrower_All::report(Readout& readout) const {
    readout.number("fuelCount", tanks.fuelCount());
    readout.number("fuelCapacity", FuelTanks::fuelCapacity);
    readout.number("flames", flames_.alive());
    readout.flag("safetyEngaged", safetyEngaged_);
    readout.flag("triggerPressed", triggerPressed_);
    readout.flag("tanksReloading", tanks.tanksReloading());
    readout.flag("intialLoad", tanks.intialLoad());
    readout.flag("fireSoundActive", roar_.sounding());
    readout.flag("hissing", hiss_.sounding());
    StageGun::report(readout);
}

} // namespace armavox
