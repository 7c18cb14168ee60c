#include "weapons/common/gun/BoltGroup.h"

#include <algorithm>
#include <utility>

namespace armavox {
namespace {

constexpr Duration updateInterval = 10ms;

} // namespace

BoltGroup::BoltGroup(StageGun& gun, const BoltSheet& sheet, Action monitor)
    : handle(gun["mc_ChargingHandle"]), bolt(gun["mc_Bolt"]), chargingHandleClosed(handle.x()),
      chargingHandleOpen(sheet.open.x(handle.x())), chargingHandleLock(sheet.lock.x(handle.x())),
      deadZone(sheet.deadZone), boltClosedX(bolt.x()), boltOpenX(boltXFor(chargingHandleOpen)),
      boltLockX(boltXFor(chargingHandleLock)), boltRackBackSound(gun.sound(sheet.boltRackBackSound)),
      boltLockForwardSound(gun.sound(sheet.boltLockForwardSound)), gun_(gun), springing_(gun.scope.inner()),
      monitor_(std::move(monitor)), boltTimer_(gun.scope, updateInterval, monitor_), rearZone_(sheet.rearZone),
      frontZone_(sheet.frontZone) {}

double BoltGroup::boltXFor(double handleX) const {
    return boltClosedX - std::max(chargingHandleClosed - handleX - deadZone, 0.0);
}

Tween& BoltGroup::runTo(double handleX, Duration time) {
    return runIn(gun_.scope, handleX, time);
}

void BoltGroup::springTo(double handleX, Duration time) {
    runIn(springing_, handleX, time).then([this] { shutOffTimer(); });
}

void BoltGroup::springHandleTo(double handleX, Duration time) {
    springing_.tween(handle, time, {.x = handleX}).then([this] { shutOffTimer(); });
    startTimer();
}

Tween& BoltGroup::throwBoltAlone(double boltX, Duration time) {
    leaveBolt();
    return gun_.scope.tween(bolt, time, {.x = boltX});
}

void BoltGroup::pickUpBolt() {
    if (bolt.x() >= boltXFor(handle.x()) && !gun_.boltReleaseEngaged() && !gun_.triggerTouched())
        carriesBolt_ = true;
    if (carriesBolt_)
        boltFollowsHandle();
}

Tween* BoltGroup::standOnCase(const JamPose& jam) {
    if (jam.handleBack && !jam.boltBack)
        return &runTo(chargingHandleClosed - *jam.handleBack, jam.time);
    Tween* last = nullptr;
    if (jam.handleBack)
        last = &gun_.scope.tween(handle, jam.time, {.x = chargingHandleClosed - *jam.handleBack});
    if (jam.boltBack)
        last = &throwBoltAlone(boltClosedX - *jam.boltBack, jam.time);
    return last;
}

Tween& BoltGroup::runIn(Scope& owner, double handleX, Duration time) {
    running(handleX, time);
    owner.tween(bolt, time, {.x = boltXFor(handleX)});
    return owner.tween(handle, time, {.x = handleX});
}

void BoltGroup::snapToLock() {
    handle.setX(chargingHandleLock);
    bolt.setX(boltLockX);
}

void BoltGroup::holdOpen(bool held) {
    if (std::exchange(gun_.boltReleaseEngaged_, held) != held)
        holdChanged();
}

void BoltGroup::shutOffTimer() {
    stopTimer();
    monitor();
}

BoltGroup::RackSound BoltGroup::rackSoundDue() {
    return rackSoundDue(bolt.x() < boltOpenX + rearZone_, bolt.x() > boltClosedX - frontZone_);
}

BoltGroup::RackSound BoltGroup::rackSoundDue(bool atRear, bool atFront) {
    if (!gun_.triggerTouched())
        return stroke_.endReached(atRear, atFront);
    stroke_.forget();
    return RackSound::none;
}

BoltGroup::RackSound BoltGroup::Stroke::endReached(bool atRear, bool atFront) {
    const bool wasUnderWay = std::exchange(isUnderWay_, !atRear && !atFront);
    if (!wasUnderWay || isUnderWay_)
        return RackSound::none;
    return atRear ? RackSound::back : RackSound::forward;
}

void BoltGroup::play(RackSound sound) const {
    if (sound == RackSound::back)
        boltRackBackSound.play();
    else if (sound == RackSound::forward)
        boltLockForwardSound.play();
}

void BoltGroup::playOnReachingRear() {
    if (rackSoundDue() == RackSound::back)
        boltRackBackSound.play();
}

} // namespace armavox
