#include "weapons/common/gun/PlainClosedBolt.h"

namespace armavox {

PlainClosedBolt::PlainClosedBolt(WeaponHost& host, const FirearmSheet& sheet, const ClosedBoltCycle& cycle)
    : ClosedBoltMechanism(host, sheet, cycle),
      handle(*this, action, {.chargingHandleGrabSound = "ak_ChargingHandleGrab"}) {
    handle.released.listen(scope, [this] { tweenChargingHandleClosed(); });
    on(Touch::end, scope, [this] { trigger.letForward(); });
}

void PlainClosedBolt::tweenChargingHandleClosed() {
    actionMovesByHand();
    action.springTo(action.chargingHandleClosed, 200ms);
    action.startTimer();
    shot.torch.burstEnded(); // the hand has taken the bolt from any burst
}

void PlainClosedBolt::caseThrown() {
    if (bulletCount() == 0) {
        action.boltLockForwardSound.play();
        shot.torch.turnOffFlashWithDelay();
    }
}

} // namespace armavox
