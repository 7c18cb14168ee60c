#pragma once

#include "platform/display/Geometry.h"

namespace armavox {

class Clip;

/// Whether this point lies on the stage, and a finger there would touch the clip or one of its parts.
bool reaches(Clip& root, const Clip& clip, Point stage);

/// The point of the stage at these fractions of the clip's own box. Throws, saying what is in the way, unless a finger
/// there reaches the clip.
Point aimAt(Clip& root, const Clip& clip, Point fractions);

/// The point at which the clip is reached with the most room to spare, however much of it is unpainted, covered or off
/// the stage. Throws, saying what is in the way, if there is none.
Point aimAt(Clip& root, const Clip& clip);

} // namespace armavox
