#include "weapons/common/WeaponHost.h"

#include "platform/runtime/Runtime.h"

namespace armavox {

WeaponSurroundings::WeaponSurroundings(Runtime& runtime)
    : art(runtime.art), sounds(runtime.sounds), scheduler(runtime.scheduler), random(runtime.random),
      device(runtime.device), fingers(runtime.input, runtime.root), keyDown(runtime.input.keyDown),
      keyUp(runtime.input.keyUp), everyFrame(runtime.everyFrame), deactivated(runtime.deactivated),
      upcoming(runtime.upcoming), runtime_(runtime) {}

void WeaponSurroundings::upcomingChanged() const {
    runtime_.upcomingChanged();
}

} // namespace armavox
