#pragma once

#include "platform/display/Clip.h"
#include "platform/display/DrawList.h"

namespace armavox {

// Where a control waits before it slides in, and goes when it slides out.

inline double offLeft(const Clip& control) {
    return -control.width();
}

inline double offRight(const Clip& control) {
    return stageWidth + control.width();
}

inline double offBottom(const Clip& control) {
    return stageHeight + control.height();
}

/// How long every control but the ticker takes to leave the home screen.
inline constexpr Duration closeAnimationSpeed = 250ms;

} // namespace armavox
