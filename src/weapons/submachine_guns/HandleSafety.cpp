#include "weapons/submachine_guns/HandleSafety.h"

#include <algorithm>

namespace armavox {
namespace {

constexpr double liftForSafe = 10;
constexpr double pushForFire = 5;

} // namespace

HandleSafety::HandleSafety(OpenBoltMechanism& gun, HandleSafetySheet sheet, std::function<FiringMode()> selected)
    : gun_(gun), sheet_(std::move(sheet)), selected_(std::move(selected)),
      safetyOnSound_(gun.sound(sheet_.safetyOnSound)), safetyOffSound_(gun.sound(sheet_.safetyOffSound)) {
    gun.action.handle.showFrame(gun.onSafe() ? "safe" : "fire");
    // The catch holds the handle only in a notch. A jammed bolt stays wherever it is let go, so one drawn off its notch
    // on safe must still answer the finger, or nothing could ever clear it.
    if (sheet_.onSafe == HandleSafetySheet::OnSafe::handleIsFixed)
        gun.handle.canDrag = [this] { return !gun_.onSafe() || !notchAtHandle(); };

    gun.handle.grabbed.listen(gun.scope, [this](const TouchEvent& touch) { chargingHandleInitialY_ = touch.local.y; });
    gun.handle.released.listen(gun.scope, [this] { chargingHandleInitialY_.reset(); });
    gun.handle.hitBox().on(Touch::move, gun.scope,
                           [this](const TouchEvent& touch) { fl_DragChargingHandleMove(touch); });
}

const SafetyNotch* HandleSafety::notchAtHandle() const {
    const auto found = std::ranges::find_if(sheet_.notches, [this](const SafetyNotch& notch) {
        return (notch.end == SafetyNotch::End::rear ? gun_.action.shortOfOpen() : gun_.action.drawn()) <= notch.within;
    });
    return found == sheet_.notches.end() ? nullptr : &*found;
}

/// Only a notch takes the handle in. Out it comes wherever the handle has gone since, or a gun that a jammed bolt holds
/// on safe away from its notch could be neither cleared nor fired.
void HandleSafety::fl_DragChargingHandleMove(const TouchEvent& touch) {
    if (!chargingHandleInitialY_)
        return;
    const double lifted = *chargingHandleInitialY_ - touch.local.y;
    const SafetyNotch* notch = notchAtHandle();
    if (lifted > liftForSafe && !gun_.onSafe() && notch)
        enter(*notch);
    else if (-lifted > pushForFire && gun_.onSafe())
        leave();
}

void HandleSafety::enter(const SafetyNotch& notch) {
    BoltGroup& action = gun_.action;
    gun_.selectFiringMode(FiringMode::safe);
    action.handle.showFrame(notch.frame);
    safetyOnSound_.play();
    if (!notch.play)
        return;

    const double endX = notch.end == SafetyNotch::End::rear ? action.chargingHandleOpen : action.chargingHandleClosed;
    gun_.handle.confineTo({endX, endX + *notch.play});
    action.runTo(endX, 0ms); // in place of a run to the sear that may still be under way
    action.handle.setX(endX);
    action.monitor();
}

void HandleSafety::leave() {
    gun_.selectFiringMode(selected_());
    gun_.handle.leaveNotch();
    gun_.action.handle.showFrame("fire");
    safetyOffSound_.play();
}

} // namespace armavox
