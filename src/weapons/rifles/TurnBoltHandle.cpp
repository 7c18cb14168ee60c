#include "weapons/rifles/TurnBoltHandle.h"

#include <cmath>

namespace armavox {
namespace {

constexpr double fingerTravelPerStep = 5;
/// A bolt that moved this far since the finger's last move is being run, and the finger's wavering turns nothing.
constexpr double runningBolt = 10;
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
      boltHandleDownSound_(gun.sound(sheet.boltHandleDownSound)), initialBoltX_(bolt.boltClosedX) {
    Clip& box = gun["mc_hitbox_Charging_Handle"];
    box.on(Touch::rollOver, gun.scope, [this](const TouchEvent& touch) { fl_DragChargingHandleRollOverSound(touch); });
    box.on(Touch::begin | Touch::move, gun.scope,
           [this](const TouchEvent& touch) { fl_DragChargingHandleBegin(touch); });
    box.on(Touch::begin, gun.scope, [this] { chargingHandleGrabSound_.play(); });
    box.on(Touch::end | Touch::out, gun.scope, [this] { fl_DragChargingHandleEnd(); });
}

void TurnBoltHandle::fl_DragChargingHandleRollOverSound(const TouchEvent& touch) {
    initialBoltY_ = touch.local.y;
    reached();
}

void TurnBoltHandle::fl_DragChargingHandleBegin(const TouchEvent& touch) {
    held();
    bolt_.monitor();
    drag(touch.id);
    if (!gun_.onSafe() && std::abs(bolt_.bolt.x() - initialBoltX_) < runningBolt)
        followFinger(touch.local.y);
    initialBoltX_ = bolt_.bolt.x();
}

void TurnBoltHandle::fl_DragChargingHandleEnd() {
    if (initialBoltY_)
        chargingHandleReleaseSound_.play();
    initialBoltY_.reset();
    gun_.runtime.input.stopDrag(bolt_.handle);
    bolt_.shutOffTimer();
    initialBoltX_ = bolt_.bolt.x();
    released();
}

void TurnBoltHandle::drag(TouchId finger) {
    const bool heldByClip = sheet_.whileLoading == TurnBoltSheet::WhileLoading::held && gun_.magazineIsAnimating;
    if (!canDragBolt_) {
        gun_.runtime.input.stopDrag(bolt_.handle);
    } else if (!gun_.onSafe() && !heldByClip) {
        bolt_.startTimer();
        gun_.runtime.input.startDrag(bolt_.handle, finger, mcChargingHandleDragBounds_);
    }
}

void TurnBoltHandle::followFinger(double fingerY) {
    if (!initialBoltY_)
        return;
    const bool lifts = fingerY < *initialBoltY_ - fingerTravelPerStep;
    const bool lowers = fingerY > *initialBoltY_ + fingerTravelPerStep && bolt_.drawn() <= endZone;
    if (lifts || lowers) {
        initialBoltY_ = fingerY;
        step(lifts ? 1 : -1);
    }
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
