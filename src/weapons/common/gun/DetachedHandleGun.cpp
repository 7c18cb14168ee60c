#include "weapons/common/gun/DetachedHandleGun.h"

namespace armavox {
namespace {

constexpr double endZone = 10; ///< of the handle's travel
constexpr double heldTriggerWidens = 3;

} // namespace

DetachedHandleGun::DetachedHandleGun(WeaponHost& host, const DetachedHandleSheet& sheet)
    : OpenBoltMechanism(host, sheet.mechanism), catchesWithin_(sheet.catchesWithin),
      triggerHitboxInitialWidth_(trigger.hitBox.width()), chRackBackSound_(sound(sheet.chRackBackSound)),
      chLockForwardSound_(sound(sheet.chLockForwardSound)) {}

void DetachedHandleGun::monitorBoltActivity() {
    action.pickUpBolt();
    roundFollowsBolt();
    leaveBoltAtRear();
    action.play(action.rackSoundDue());
    playHandleSounds();
}

void DetachedHandleGun::leaveBoltAtRear() {
    if (action.shortOfOpen() > endZone || triggerTouched())
        return;
    action.bolt.setX(action.boltOpenX);
    action.leaveBolt();
}

void DetachedHandleGun::playHandleSounds() {
    if (triggerTouched())
        return handleStroke_.forget();
    const BoltGroup::RackSound end = handleStroke_.endReached(action.shortOfOpen() < endZone, action.drawn() < endZone);
    if (end != BoltGroup::RackSound::none && !action.carriesBolt())
        (end == BoltGroup::RackSound::back ? chRackBackSound_ : chLockForwardSound_).play();
}

void DetachedHandleGun::handleLetGo() {
    action.stopTimer();
    if (rifleIsJammed() || triggerTouched())
        return;
    if (action.shortOfOpen() <= catchesWithin_) {
        action.holdOpen(true);
        throwBolt(action.chargingHandleLock, springTime);
    } else if (action.carriesBolt() && !boltReleaseEngaged()) {
        easeHome();
    }
}

Tween& DetachedHandleGun::throwBolt(double handleX, Duration time) {
    return action.throwBoltAlone(action.boltXFor(handleX), time);
}

void DetachedHandleGun::forwardStroke() {
    action.leaveBolt();
    OpenBoltMechanism::forwardStroke(); // carries home a handle that was left back
}

void DetachedHandleGun::fl_FireTheGun() {
    trigger.hitBox.setWidth(triggerHitboxInitialWidth_ * heldTriggerWidens);
    OpenBoltMechanism::fl_FireTheGun();
}

void DetachedHandleGun::fl_StopFire() {
    trigger.hitBox.setWidth(triggerHitboxInitialWidth_);
    OpenBoltMechanism::fl_StopFire();
}

} // namespace armavox
