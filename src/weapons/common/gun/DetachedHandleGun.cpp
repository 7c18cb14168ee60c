#include "weapons/common/gun/DetachedHandleGun.h"

namespace armavox {
namespace {

constexpr double endZone = 10; ///< of the handle's travel

/// The heavy guns shake a finger off the trigger.
OpenBoltSheet heavy(OpenBoltSheet sheet) {
    sheet.firearm.trigger.heldWidens = 3;
    return sheet;
}

} // namespace

DetachedHandleGun::DetachedHandleGun(WeaponHost& host, const DetachedHandleSheet& sheet)
    : OpenBoltMechanism(host, heavy(sheet.mechanism)), catchesWithin_(sheet.catchesWithin),
      chRackBackSound_(sound(sheet.chRackBackSound)), chLockForwardSound_(sound(sheet.chLockForwardSound)) {}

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

} // namespace armavox
