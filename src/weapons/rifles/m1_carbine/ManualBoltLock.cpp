#include "weapons/rifles/m1_carbine/ManualBoltLock.h"

#include <utility>

namespace armavox {
namespace {

constexpr double flickDistance = 17;

} // namespace

ManualBoltLock::ManualBoltLock(StageGun& gun, BoltGroup& action, OperatingRod& rod)
    : button(action.handle["mc_BoltLock"]), chBoltLockInitialY(button.y()), scope_(gun.scope), action_(action),
      rod_(rod), boltReleaseDownSound_(gun.sound("M1Carbine_Bolt_Lock")) {
    rod.drag.grabbed.listen(scope_, [this](const TouchEvent& touch) { chargingHandleInitialY_ = touch.local.y; });
    rod.drag.held.listen(scope_, [this](const TouchEvent& touch) { fl_DragChargingHandleMove(touch.local.y); });
}

void ManualBoltLock::fl_DragChargingHandleMove(double fingerY) {
    if (!rod_.isBack())
        chargingHandleInitialY_ = fingerY;
    else if (fingerY > chargingHandleInitialY_ + flickDistance && !isEngaged())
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
