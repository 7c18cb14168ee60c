#include "weapons/submachine_guns/SubmachineGun.h"

namespace armavox {

SubmachineGun::SubmachineGun(WeaponHost& host, const SubmachineGunSheet& sheet)
    : OpenBoltMechanism(host, sheet.mechanism),
      magazine(*this, chamber, sheet.magazine, [this] { return holdsRoundInChamber(); }),
      earlyLetGo_(sheet.earlyLetGo) {}

void SubmachineGun::report(Readout& readout) const {
    magazine.report(readout);
    OpenBoltMechanism::report(readout);
}

void SubmachineGun::monitorBoltActivity() {
    action.boltFollowsHandle();
    workSear();
    roundFollowsBolt();
    playRackSounds();
    boltMoved();
}

void SubmachineGun::workSear() {
    if (triggerTouched())
        return;
    if (action.behindLock() > 0)
        action.holdOpen(true);
    else if (boltReleaseEngaged())
        action.snapToLock();
}

void SubmachineGun::playRackSounds() {
    const BoltGroup::RackSound due = action.rackSoundDue();
    if (!handle.isInNotch())
        action.play(due);
}

bool SubmachineGun::boltIsBack() const {
    return earlyLetGo_ == EarlyLetGo::slamFires ? roundIsBehindPort() : boltIsAtSear();
}

void SubmachineGun::handleLetGo() {
    if (rifleIsJammed() || triggerTouched() || handle.isInNotch())
        action.stopTimer();
    else if (action.behindLock() >= 0)
        catchAtSear();
    else if (earlyLetGo_ == EarlyLetGo::slamFires && roundIsBehindPort())
        slamForward();
    else
        easeHome();
}

void SubmachineGun::catchAtSear() {
    action.holdOpen(true);
    action.springTo(action.chargingHandleLock, springTime);
}

void SubmachineGun::slamForward() {
    chooseRecoil();
    stopRepeating();
    forwardStroke();
}

} // namespace armavox
