#include "weapons/rifles/m1_carbine/ManualBoltLock.h"

#include <cmath>
#include <utility>

namespace armavox {
namespace {

constexpr double flickDistance = 17;

} // namespace

ManualBoltLock::ManualBoltLock(StageGun& gun, BoltGroup& action, OperatingRod& rod)
    : button(action.handle["mc_BoltLock"]), chBoltLockInitialY(button.y()), scope_(gun.scope), action_(action),
      rod_(rod), boltReleaseDownSound_(gun.sound("M1Carbine_Bolt_Lock")) {
    rod.drag.grabbed.listen(scope_, [this, &gun](const TouchEvent& touch) {
        finger_ = gun.stageToLocal(touch.stage);
        chargingHandleInitialY_ = finger_.y;
    });
    rod.drag.held.listen(
        scope_, [this, &gun](const TouchEvent& touch) { fl_DragChargingHandleMove(gun.stageToLocal(touch.stage)); });
}

void ManualBoltLock::fl_DragChargingHandleMove(Point finger) {
    const Point moved = finger - std::exchange(finger_, finger);
    // A rack that slants downwards and runs on past the stop is still only a rack.
    if (!rod_.isBack() || -moved.x > std::abs(moved.y))
        chargingHandleInitialY_ = finger.y;
    else if (finger.y > chargingHandleInitialY_ + flickDistance && !isEngaged())
        manuallyLockBoltRelease();
}

void ManualBoltLock::manuallyLockBoltRelease() {
    manualBoltReleaseEngaged_ = true;
    boltReleaseDownSound_.play();
    action_.stopTimer();
    action_.holdOpen(true);
    action_.snapToLock();
    rod_.drag.stopDrag(); // or the finger's next move would snatch the slide out of the notch again
    moveButton(travel);
}

void ManualBoltLock::releaseBoltLockButton() {
    if (std::exchange(manualBoltReleaseEngaged_, false))
        moveButton(0);
}

void ManualBoltLock::moveButton(double down) {
    scope_.tween(button, 100ms, {.y = chBoltLockInitialY + down});
}

} // namespace armavox
