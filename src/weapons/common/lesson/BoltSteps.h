#pragma once

#include "weapons/common/gun/Firearm.h"
#include "weapons/common/lesson/Steps.h"

namespace armavox::lesson {

/// Handle and bolt together, at this x of the handle.
Step boltAt(const Firearm& gun, double handleX);
/// Runs them there. `arrived` follows.
Step runBolt(const Firearm& gun, double handleX, Duration time, Ease ease = Ease::quadOut, Steps arrived = {});

/// The travel of a finger that draws the handle from closed to open.
Point fullStroke(const BoltGroup& action);
/// The whole gun, with room for a flash of this length.
Rect wholeWithFlash(const Firearm& gun, double flashLength);

} // namespace armavox::lesson
