#include "weapons/rifles/TurnBoltHandle.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace armavox {
namespace {

constexpr double fingerTravelPerStep = 5;
/// A flick is over in fewer moves than the handle has frames, so a long move takes a step for each such stretch.
constexpr double flickTravelPerStep = 15;
/// A handle that is not up cannot rest in this stretch behind closed.
constexpr Range blockedStretch{40, 130};

} // namespace

TurnBoltHandle::TurnBoltHandle(StageGun& gun, BoltGroup& bolt, const TurnBoltSheet& sheet)
    : gun_(gun), bolt_(bolt), sheet_(sheet),
      receiver_(gun["mc_Receiver"]), mcChargingHandleDragBounds_{bolt.chargingHandleClosed, bolt.handle.y(),
                                                                 bolt.chargingHandleOpen - bolt.chargingHandleClosed,
                                                                 0},
      chargingHandleGrabSound_(gun.sound("ak_ChargingHandleGrab")),
      chargingHandleReleaseSound_(gun.sound(sheet.chargingHandleReleaseSound)),
      boltHandleUpSound_(gun.sound(sheet.boltHandleUpSound)),
      boltHandleDownSound_(gun.sound(sheet.boltHandleDownSound)) {
    Clip& box = gun["mc_hitbox_Charging_Handle"];
    box.on(Touch::rollOver, gun.scope, [this](const TouchEvent& touch) { fl_DragChargingHandleRollOverSound(touch); });
    box.on(Touch::begin | Touch::move, gun.scope,
           [this](const TouchEvent& touch) { fl_DragChargingHandleBegin(touch); });
    box.on(Touch::begin, gun.scope, [this] { chargingHandleGrabSound_.play(); });
    box.on(Touch::end | Touch::out, gun.scope, [this] { fl_DragChargingHandleEnd(); });
}

void TurnBoltHandle::fl_DragChargingHandleRollOverSound(const TouchEvent& touch) {
    initialBoltY_ = touch.local.y;
    fingerX_ = touch.local.x;
    pulledWhileLifting_ = 0;
    reached();
}

void TurnBoltHandle::fl_DragChargingHandleBegin(const TouchEvent& touch) {
    held();
    bolt_.monitor();
    if (initialBoltY_ && !gun_.onSafe())
        followFinger(touch.local);
    fingerX_ = touch.local.x;
    bolt_.monitor();
    drag(touch.id);
}

void TurnBoltHandle::fl_DragChargingHandleEnd() {
    if (initialBoltY_)
        chargingHandleReleaseSound_.play();
    initialBoltY_.reset();
    gun_.surroundings.fingers.stopDrag(bolt_.handle);
    bolt_.shutOffTimer();
    released();
}

void TurnBoltHandle::drag(TouchId finger) {
    const bool heldByClip = sheet_.whileLoading == TurnBoltSheet::WhileLoading::held && gun_.magazineIsAnimating();
    if (!canDragBolt_) {
        gun_.surroundings.fingers.stopDrag(bolt_.handle);
    } else if (!gun_.onSafe() && !heldByClip) {
        bolt_.startTimer();
        gun_.surroundings.fingers.startDrag(bolt_.handle, finger, mcChargingHandleDragBounds_);
    }
}

void TurnBoltHandle::followFinger(Point finger) {
    const double down = finger.y - *initialBoltY_;
    // A finger that sags as it starts to draw the bolt does not mean to lock it.
    const bool lowers = down > std::max(fingerTravelPerStep, bolt_.drawn()) && bolt_.drawn() <= endZone;
    const bool lifts = down < -fingerTravelPerStep;
    if (!lifts && !lowers)
        return;
    pulledWhileLifting_ = lifts && !isUp() ? pulledWhileLifting_ + fingerX_ - finger.x : 0;
    initialBoltY_ = finger.y;
    for (double left = std::abs(down); left > 0; left -= flickTravelPerStep)
        step(lifts ? 1 : -1);
    if (isUp())
        catchUp();
}

/// A finger that lifts the handle in an arc is part of the way back already when the lugs come free.
void TurnBoltHandle::catchUp() {
    const double pulled = std::max(std::exchange(pulledWhileLifting_, 0), 0.0);
    putAt(std::max(bolt_.handle.x() - pulled, bolt_.chargingHandleOpen));
}

void TurnBoltHandle::step(int frames) {
    if (frames > 0 ? isUp() : isDown())
        return;
    turnBy(frames);
    if (isUp()) {
        chargingHandleOnBottom();
        boltHandleUpSound_.play();
    } else {
        chargingHandleOnTop();
    }
    if (isDown())
        boltHandleDownSound_.play();
    turned();
}

void TurnBoltHandle::showFrame(int frame) {
    bolt_.handle.showFrame(frame);
    bolt_.bolt.showFrame(frame);
}

void TurnBoltHandle::chargingHandleOnTop() {
    if (sheet_.raised == TurnBoltSheet::Raised::behindReceiver)
        bolt_.handle.placeAbove(receiver_);
}

void TurnBoltHandle::chargingHandleOnBottom() {
    if (sheet_.raised == TurnBoltSheet::Raised::behindReceiver && bolt_.handle.index() > receiver_.index())
        bolt_.handle.setIndex(receiver_.index());
}

void TurnBoltHandle::obeyLugs() {
    const double drawn = bolt_.drawn();
    if (isUp()) {
        canDragBolt_ = true;
    } else if (drawn < endZone) {
        putAt(bolt_.chargingHandleClosed);
        canDragBolt_ = false;
    } else if (drawn > blockedStretch.from && drawn < blockedStretch.to) {
        putAt(bolt_.chargingHandleClosed - blockedStretch.to);
    }
}

void TurnBoltHandle::putAt(double x) {
    bolt_.handle.setX(x);
    bolt_.boltFollowsHandle();
}

} // namespace armavox
