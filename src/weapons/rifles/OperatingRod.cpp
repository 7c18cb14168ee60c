#include "weapons/rifles/OperatingRod.h"

namespace armavox {
namespace {

constexpr double tiltsFrom = 100; ///< behind closed
constexpr double fullyTiltedFrom = 200;
constexpr double openBoltDrop = 8;
constexpr double openBoltRotation = -3;

} // namespace

OperatingRod::OperatingRod(StageGun& gun, BoltGroup& action, Duration springTime)
    : drag(gun, action, {.chargingHandleGrabSound = "ak_ChargingHandleGrab"}), gun_(gun), action_(action),
      tilting_(gun.scope.inner()), springTime_(springTime), boltClosedY_(action.bolt.y()) {
    drag.released.listen(gun.scope, [this] { tweenChargingHandleClosed(); });
    action.running.listen(gun.scope, [this](double handleX, Duration time) { tiltBolt(tiltsAt(handleX), time); });
    action.holdChanged.listen(gun.scope, [this] {
        drag.limitTo(gun_.boltReleaseEngaged() ? action_.chargingHandleLock : action_.chargingHandleClosed);
    });
}

Targets OperatingRod::boltPoseFor(double handleX) const {
    Targets pose = tilt(tiltsAt(handleX));
    pose.x = action_.boltXFor(handleX);
    return pose;
}

void OperatingRod::boltFollowsRod() {
    action_.boltFollowsHandle();
    if (action_.drawn() >= fullyTiltedFrom)
        tiltBolt(true, 0ms);
    else if (tiltsAt(action_.handle.x()) != tilted_)
        tiltBolt(!tilted_, 200ms);
}

void OperatingRod::tweenChargingHandleClosed() {
    gun_.actionMovesByHand();
    if (staysPut()) {
        action_.shutOffTimer();
        return;
    }
    const double rest = gun_.boltReleaseEngaged() ? action_.chargingHandleLock : action_.chargingHandleClosed;
    action_.springHandleTo(rest, springTime_);
}

bool OperatingRod::tiltsAt(double handleX) const {
    return action_.chargingHandleClosed - handleX >= tiltsFrom;
}

Targets OperatingRod::tilt(bool tilted) const {
    return {.y = boltClosedY_ + (tilted ? openBoltDrop : 0), .rotation = tilted ? openBoltRotation : 0};
}

void OperatingRod::tiltBolt(bool tilted, Duration time) {
    tilted_ = tilted;
    tilting_.clear();
    if (time > 0ms)
        tilting_.tween(action_.bolt, time, tilt(tilted));
    else
        action_.bolt.set(tilt(tilted));
}

} // namespace armavox
