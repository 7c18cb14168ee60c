#pragma once

namespace armavox {

enum class Ease {
    linear,
    quadIn,
    quadOut,
    quadInOut,
    sineIn,
    sineOut,
    sineInOut,
    circIn,
    circOut,
    circInOut,
    backIn,
    backOut,
    backInOut,
    bounceOut,
};

/// How far a tween has come when `progress` (0 to 1) of its time has passed.
double eased(Ease ease, double progress);

} // namespace armavox
