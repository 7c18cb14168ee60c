#include "weapons/pistols/SlideStopGroup.h"

namespace armavox {

SlideStopGroup::SlideStopGroup(Firearm& gun, BoundedHandleDrag& slide, const SlideStopSheet& sheet)
    : lever(gun["mc_BoltRelease"]), hitBox(gun["mc_hitbox_BoltRelease"]), gun_(gun), slide_(slide), sheet_(sheet) {
    showLever();
    gun.action.holdChanged.listen(gun.scope, [this] { showLever(); });
    hitBox.on(Touch::begin, gun.scope, [this] { fl_BoltReleaseFunction(); });
    hitBox.on(Touch::end | Touch::out, gun.scope, [this] {
        userManuallyLockingBolt_ = false;
        gun_.actionMovesByHand();
    });
}

void SlideStopGroup::fl_BoltReleaseFunction() {
    gun_.actionMovesByHand();
    if (gun_.boltReleaseEngaged())
        releaseBolt();
    else if (canLockByHand())
        lockByHand();
}

bool SlideStopGroup::canLockByHand() const {
    const double behind = gun_.action.behindLock();
    return sheet_.byHand == SlideStopSheet::Locks::behindNotch ? behind > 0 : behind >= 0;
}

void SlideStopGroup::lockByHand() {
    userManuallyLockingBolt_ = true;
    slide_.stopDrag();
    gun_.action.stopTimer();
    gun_.action.snapToLock();
    gun_.action.holdOpen(true);
    locked();
}

void SlideStopGroup::releaseBolt() {
    gun_.action.monitor(); // a fresh magazine offers its first round
    gun_.action.handle.setX(gun_.action.chargingHandleLock + sheet_.releaseNudge);
    gun_.action.holdOpen(false);
    released();
}

void SlideStopGroup::showLever() {
    lever.showFrame(gun_.boltReleaseEngaged() ? "BoltReleaseOpen" : "BoltReleaseClosed");
}

} // namespace armavox
