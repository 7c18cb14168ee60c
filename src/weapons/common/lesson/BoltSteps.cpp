#include "weapons/common/lesson/BoltSteps.h"

#include "weapons/common/lesson/Framing.h"

namespace armavox::lesson {

Step boltAt(const Firearm& gun, double handleX) {
    const BoltGroup& action = gun.action;
    return all({set(action.handle, {.x = handleX}), set(action.bolt, {.x = action.boltXFor(handleX)})});
}

Step runBolt(const Firearm& gun, double handleX, Duration time, Ease ease, Steps arrived) {
    const BoltGroup& action = gun.action;
    return all({tween(action.bolt, time, {.x = action.boltXFor(handleX)}).ease(ease),
                tween(action.handle, time, {.x = handleX}).ease(ease).then(std::move(arrived))});
}

Point fullStroke(const BoltGroup& action) {
    return {action.chargingHandleOpen - action.chargingHandleClosed, 0};
}

Rect wholeWithFlash(const Firearm& gun, double flashLength) {
    const Point muzzle = gun.shot.flash.clip.position();
    return joined(whole(gun), {muzzle.x, muzzle.y, flashLength, 0});
}

} // namespace armavox::lesson
