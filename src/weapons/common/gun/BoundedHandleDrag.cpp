#include "weapons/common/gun/BoundedHandleDrag.h"

namespace armavox {

BoundedHandleDrag::BoundedHandleDrag(StageGun& gun, BoltGroup& bolt, const GripSheet& sheet)
    : gun_(gun), bolt_(bolt), grip_(gun, sheet), frontX_(bolt.chargingHandleClosed),
      chargingHandleYBound_(bolt.handle.y()) {
    Clip& box = grip_.hitBox;
    box.on(Touch::begin, gun.scope, [this](const TouchEvent& touch) { fl_DragChargingHandleBeginSound(touch); });
    box.on(Touch::begin | Touch::move, gun.scope,
           [this](const TouchEvent& touch) { fl_DragChargingHandleBegin(touch); });
    box.on(Touch::end | Touch::out, gun.scope, [this] { fl_DragChargingHandleEnd(); });
}

void BoundedHandleDrag::stopDrag() {
    gun_.surroundings.fingers.stopDrag(bolt_.handle);
}

void BoundedHandleDrag::growWhileHeld(double scale) {
    grabbed.listen(gun_.scope, [this, scale] { hitBox().setScale(scale); });
    released.listen(gun_.scope, [this] { hitBox().setScale(1); });
}

void BoundedHandleDrag::fl_DragChargingHandleBegin(const TouchEvent& touch) {
    gun_.handTakesAction();
    if (!canDrag())
        return;
    bolt_.catchSpring();
    bolt_.monitor();
    bolt_.startTimer();
    gun_.surroundings.fingers.startDrag(bolt_.handle, touch.id, [this] { return mcChargingHandleDragBounds(); });
    held(touch);
}

void BoundedHandleDrag::fl_DragChargingHandleBeginSound(const TouchEvent& touch) {
    grip_.close();
    grabbed(touch);
}

void BoundedHandleDrag::fl_DragChargingHandleEnd() {
    grip_.open();
    stopDrag();
    bolt_.monitor();
    released();
}

Rect BoundedHandleDrag::mcChargingHandleDragBounds() const {
    const Range travel = notch_.value_or(Range{frontX_, bolt_.chargingHandleOpen});
    return {travel.from, chargingHandleYBound_, travel.to - travel.from, 0};
}

} // namespace armavox
