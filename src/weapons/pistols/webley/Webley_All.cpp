#include "weapons/pistols/webley/Webley_All.h"

#include "weapons/common/effects/ChamberSmoke.h"

#include <cmath>
#include <numbers>

namespace armavox {
namespace {

const Shot shot{
    .fireSound = "webley_Fire",
    .recoil = {.widthDivisor = 85, .rotation = -2.9},
    .puff = {.at = {1100, -275}, .width = 2477.4, .height = 1189.2, .scatter = {0, 200}},
    .gapFlash = "mc_GapFlash",
};

const ChamberSmoke cylinderSmoke{
    .at = {300, -400},
    .size = {.rotation = 90, .width = 728.75, .height = 461},
    .driftX = {200, 400},
    .driftY = {-300, -200},
};

struct BarrelLength {
    double muzzleOffsetX;
    double grabRotationOffset;
};
constexpr BarrelLength standardBarrel{0, 25};
constexpr BarrelLength shortBarrel{-347, 40};

// What the barrel's angle brings about.
constexpr double ejectsAbove = 60;
constexpr double roundsShowAbove = 80;
constexpr double roundsHideBelow = 50;
constexpr double frontShowsAbove = 85;
constexpr double frontHidesBelow = 82;
/// How far the drum's bright band slides, from the upper third to the axis, as the axis turns from level to upright.
constexpr double sheenSlide = 9.8 * 6.8;

} // namespace

Webley_All::Webley_All(WeaponHost& host)
    : StageGun(host, "Webley_All", {.simulateSmokeEffects = true, .enableCameraFlash = true}), chambers(*this),
      shot_(*this, shot), latch_(*this), hinge_(*this), ejector_(*this, chambers),
      cylinder_(*this, chambers, [this] { return coverOpen() && !options.autoReload; }), lock_(*this),
      drumSheen_((*this)["mc_Barrel"]["mc_Cylinder"]["sheen"]),
      drumRearLight_((*this)["mc_Barrel"]["mc_Cylinder"]["rearLight"]), sheenAtRest_(drumSheen_.y()) {
    expectChamberSmoke(*this);
    wireHinge();
    wireLock();
    surroundings.everyFrame.listen(scope, [this] { lightTheDrum(); });
}

void Webley_All::wireHinge() {
    latch_.pressed.listen(scope, [this] { latchPressed(); });
    latch_.returned.listen(scope, [this] {
        if (!options.autoReload)
            putAway();
    });
    hinge_.opening.listen(scope, [this] { shot_.barrelSmoke.stopBarrelSmokeAnimation(); });
    hinge_.swung.listen(scope, [this] { followBarrel(); });
    hinge_.shutting.listen(scope, [this] {
        latch_.snap();
        cylinder_.stopCylinderAnimation();
        ejectorPopped_ = false;
    });
    hinge_.shut.listen(scope, [this] {
        putAway();
        if (isCocked()) // the latch will not catch
            hinge_.openBarrel();
    });
    ejector_.landed.listen(scope, [this] {
        if (!chambers.roundsVisible() && coverOpen())
            offerRounds();
    });
}

void Webley_All::wireLock() {
    lock_.cocking.listen(scope, [this] {
        if (!coverOpen())
            cylinder_.turnByLock();
    });
    lock_.struck.listen(scope, [this] { cycleTheGun(); });
}

void Webley_All::latchPressed() {
    lock_.interrupt();
    if (options.autoReload) {
        if (!coverOpen())
            hinge_.openBarrelFully();
    } else if (coverOpen()) {
        hinge_.shutBarrel();
        putAway();
    } else {
        hinge_.unlatch();
    }
}

void Webley_All::followBarrel() {
    const double angle = hinge_.angle();
    if (angle > ejectsAbove && !std::exchange(ejectorPopped_, true))
        ejector_.ejectShells();

    if (!chambers.roundsVisible() && angle > roundsShowAbove && !ejector_.ejectedRoundsAnimating() && coverOpen()) {
        offerRounds();
    } else if (chambers.roundsVisible() && angle < roundsHideBelow) {
        chambers.tweenOutRounds();
        hinge_.leftTheStop();
    }

    if (!chambers.frontCylinderVisible() && angle > frontShowsAbove && showCylinderFront()) {
        chambers.tweenInFrontCylinder();
    } else if (chambers.frontCylinderVisible() && angle < frontHidesBelow) {
        chambers.tweenOutFrontCylinder();
        hinge_.leftTheStop();
    }
}

// The sky lights the drum from above, whatever the barrel's angle: the band that lies along the drum's upper third
// while the axis is level comes down to the axis, dimmer, as the axis stands upright and the rear face takes the light.
void Webley_All::lightTheDrum() {
    const double level = std::abs(std::cos(hinge_.angle() * std::numbers::pi / 180));
    drumSheen_.setY(sheenAtRest_ + sheenSlide * (1 - level));
    drumSheen_.setAlpha(0.7 + 0.3 * level);
    drumRearLight_.setAlpha(1 - level);
}

void Webley_All::offerRounds() {
    chambers.tweenInRounds();
    if (!options.autoReload)
        return;
    scope.after(900ms, [this] {
        chambers.loadAllRounds();
        if (options.autoReload) {
            scope.after(400ms, [this] { putAway(); });
            scope.after(450ms, [this] { hinge_.shutBarrel(); });
        }
    });
}

void Webley_All::putAway() {
    chambers.tweenOutRounds();
    chambers.tweenOutFrontCylinder();
}

void Webley_All::cycleTheGun() {
    if (coverOpen() || !chambers.canFire(cylinder_.currentRound()))
        return;
    cylinder_.lockUp();
    if (!options.unlimitedAmmo)
        chambers.spend(cylinder_.currentRound());
    shot_.fire();
    if (options.simulateSmokeEffects)
        releaseChamberSmoke(*this, cylinderSmoke);
}

void Webley_All::fitShortBarrel(bool fitted) {
    const BarrelLength& length = fitted ? shortBarrel : standardBarrel;
    shot_.moveMuzzle(length.muzzleOffsetX);
    shot_.barrelSmoke.stopBarrelSmokeAnimation();
    hinge_.grabRotationOffset = length.grabRotationOffset;
}

void Webley_All::killAllEventMonitors() {
    cylinder_.stopCylinderAnimation();
    StageGun::killAllEventMonitors();
}

void Webley_All::report(Readout& readout) const {
    readout.number("currentRound", cylinder_.currentRound());
    readout.number("shortBarrelOffsetX", shot_.muzzleOffsetX());
    readout.number("grabRotationOffset", hinge_.grabRotationOffset);
    readout.flag("coverOpen", coverOpen());
    readout.flag("showCylinderFront", showCylinderFront());
    readout.flag("barrelGrab", hinge_.barrelGrab());
    readout.flag("beganOnReload", latch_.beganOnReload());
    readout.flag("ejectorPopped", ejectorPopped_);
    readout.flag("ejectedRoundsAnimating", ejector_.ejectedRoundsAnimating());
    readout.flag("hammerAnimating", lock_.hammerAnimating());
    readout.flag("triggerTouched", lock_.triggerHeld());
    chambers.report(readout);
    StageGun::report(readout);
}

} // namespace armavox
