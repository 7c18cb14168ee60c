#include "weapons/common/gun/ClosedBoltMechanism.h"

namespace armavox {

ClosedBoltMechanism::ClosedBoltMechanism(WeaponHost& host, const FirearmSheet& sheet, const ClosedBoltCycle& cycle)
    : Firearm(host, sheet), cycle(cycle), jamRoll_(*this, cycle.jamsOneIn) {}

void ClosedBoltMechanism::takeUpTrigger() {
    repeatCycle = true;
    triggerTouched = true;
    manualEject = false;
}

void ClosedBoltMechanism::fl_FireTheGun() {
    takeUpTrigger();
    if (!onSafe()) {
        cycleTheBolt();
        trigger.pull();
    }
    trigger.click();
}

void ClosedBoltMechanism::fl_StopFire() {
    repeatCycle = false;
    action.stopTimer();
    trigger.letForward();
}

bool ClosedBoltMechanism::canFire() const {
    return repeatCycle && !onSafe() && !rifleIsJammed && !boltReleaseEngaged && chamber.holdsLiveRound() &&
           action.drawn() <= cycle.firesWithin;
}

void ClosedBoltMechanism::cycleTheBolt() {
    if (!canFire())
        return;
    action.shutOffTimer();
    chamber.showSpent();
    discharge();
    if (jamRoll_.comesUp()) {
        jamRoll_.jamTheRifle();
        poseJam();
    } else {
        blowBack();
    }
}

void ClosedBoltMechanism::discharge() {
    shot.fire();
}

void ClosedBoltMechanism::blowBack() {
    action.runTo(action.chargingHandleOpen, cycle.opens).then([this] { shutBolt(); });
}

void ClosedBoltMechanism::shutBolt() {
    monitorBoltActivity(); // throws the case out
    if (!staysOpen())
        closeAfterShot();
}

void ClosedBoltMechanism::closeAfterShot() {
    action.runTo(action.chargingHandleClosed, cycle.closes).then([this] { endOfCycle(); });
}

void ClosedBoltMechanism::endOfCycle() {
    action.shutOffTimer(); // feeds the next round
    if (bulletCount > 0 && burstGoesOn()) {
        if (!chamber.roundHasEjected)
            chamber.seat(); // a burst does not wait for the round to glide up
        cycleTheBolt();
    } else {
        shot.torch.burstEnded();
    }
}

} // namespace armavox
