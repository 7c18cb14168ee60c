#pragma once

#include "weapons/common/lesson/Steps.h"
#include "weapons/rifles/OperatingRodRifle.h"

namespace armavox::lesson {

/// An operating rod and its bolt, posed and moved together on a lesson page.
struct RodSteps {
    const OperatingRodRifle& gun;

    Step at(double handleX) const {
        return all({set(gun.action.handle, {.x = handleX}), set(gun.action.bolt, gun.rod.boltPoseFor(handleX))});
    }

    Step runsTo(double handleX, Duration time, Ease curve, Steps completion = {}) const {
        return all({tween(gun.action.bolt, time, gun.rod.boltPoseFor(handleX)).ease(curve),
                    tween(gun.action.handle, time, {.x = handleX}).ease(curve).then(std::move(completion))});
    }

    Step closed() const { return at(gun.action.chargingHandleClosed); }
    Step open() const { return at(gun.action.chargingHandleOpen); }
    Step closes(Duration time) const { return runsTo(gun.action.chargingHandleClosed, time, Ease::linear); }
    Step opens(Duration time, Ease curve, Steps completion = {}) const {
        return runsTo(gun.action.chargingHandleOpen, time, curve, std::move(completion));
    }
};

} // namespace armavox::lesson
