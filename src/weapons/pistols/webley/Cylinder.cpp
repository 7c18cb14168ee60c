#include "weapons/pistols/webley/Cylinder.h"

namespace armavox {
namespace {

constexpr int topChamberAsDrawn = 2;
constexpr double degreesPerChamber = 60;
constexpr double degreesPerStep = 10;
constexpr Duration lockStepTime = 20ms;

constexpr double fingerTravelToStep = 5;
constexpr double fingerTravelToSpin = 10;

// A spin waits a little longer after each step, and ends when the wait has grown to the limit.
constexpr Duration cylinderInitialSpeed = 1ms;
constexpr Duration cylinderDecayValue = 250us;
constexpr Duration maxDelayValue = 20ms;

} // namespace

Cylinder::Cylinder(StageGun& gun, SixChambers& chambers, std::function<bool()> isFree)
    : chambers_(chambers), clip_(gun["mc_Barrel.mc_Cylinder"]), isFree_(std::move(isFree)), turning_(gun.scope.inner()),
      spinning_(gun.scope.inner()), cylinderAdvanceSound_(gun.sound("webley_Cylinder_Advance")),
      cylinderSpinSound_(gun.sound("webley_Cylinder_Spin")), currentRound_(topChamberAsDrawn) {
    clip_.on(Touch::begin, gun.scope, [this](const TouchEvent& touch) { fl_CylinderTouchBegin(touch.local.y); });
    clip_.on(Touch::move, gun.scope, [this](const TouchEvent& touch) { fl_CylinderTouchMove(touch.local.y); });
    clip_.on(Touch::rollOut, gun.scope, [this](const TouchEvent& touch) { fl_CylinderTouchRollOut(touch.local.y); });
    chambers.loading.listen(gun.scope, [this] { stopCylinderAnimation(); });
}

bool Cylinder::step() {
    const bool wraps = clip_.label() == "last";
    clip_.showFrame(wraps ? 1 : clip_.frame() + 1);
    chambers_.turnTo(chambers_.frontView.rotation() + degreesPerStep);
    return wraps;
}

void Cylinder::turnByLock() {
    advanceCurrentRoundCount();
    stepByLock();
}

void Cylinder::stepByLock() {
    if (step())
        cylinderAdvanceSound_.play();
    else
        turning_.after(lockStepTime, [this] { stepByLock(); });
}

void Cylinder::lockUp() {
    turning_.clear();
    clip_.showFrame("first");
    chambers_.turnTo((currentRound_ - topChamberAsDrawn) * degreesPerChamber);
}

bool Cylinder::fingerHasCome(double y, double distance) const {
    return isFree_() && initialFingerLocation_ && y >= *initialFingerLocation_ + distance;
}

void Cylinder::fl_CylinderTouchBegin(double y) {
    if (!isFree_())
        return;
    initialFingerLocation_ = y;
    stopCylinderAnimation();
}

void Cylinder::fl_CylinderTouchMove(double y) {
    if (!fingerHasCome(y, fingerTravelToStep))
        return;
    initialFingerLocation_ = y;
    if (step()) {
        cylinderAdvanceSound_.play();
        advanceCurrentRoundCount();
    }
}

void Cylinder::fl_CylinderTouchRollOut(double y) {
    if (!fingerHasCome(y, fingerTravelToSpin))
        return;
    stopCylinderAnimation();
    spinChannel_ = cylinderSpinSound_.play();
    spinCylinder(cylinderInitialSpeed);
}

void Cylinder::spinCylinder(Duration cylinderSpinSpeed) {
    if (step())
        advanceCurrentRoundCount();
    const Duration wait = cylinderSpinSpeed + cylinderDecayValue;
    if (wait >= maxDelayValue)
        stopCylinderAnimation();
    else
        spinning_.after(wait, [this, wait] { spinCylinder(wait); });
}

void Cylinder::stopCylinderAnimation() {
    spinChannel_.stop();
    spinning_.clear();
}

} // namespace armavox
