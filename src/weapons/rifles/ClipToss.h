#pragma once

#include "platform/display/Clip.h"

namespace armavox {

/// In degrees.
struct TossSpin {
    double rising = 0;
    double falling = 0;
};

/// Throws a charger or an en bloc clip up out of the action, to fall on the near side. `landed` must remove it.
void tossClip(Scope& scope, Clip& clip, TossSpin spin, Action landed);

} // namespace armavox
