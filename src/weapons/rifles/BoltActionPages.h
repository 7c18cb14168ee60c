#pragma once

#include "weapons/common/lesson/LessonPage.h"
#include "weapons/rifles/BoltActionMechanism.h"

namespace armavox::lesson {

/// The whole lesson of a bolt action: safety off, bolt open, charger in (by swipe and by jerk), bolt closed, fire.
/// The finger that works the bolt follows `mc_Knob`, a child of the handle. `kick` is how far a shot throws the rifle.
Pages boltActionPages(BoltActionMechanism& gun, Point kick);

} // namespace armavox::lesson
