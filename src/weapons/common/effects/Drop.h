#pragma once

#include "weapons/common/gun/StageGun.h"

namespace armavox {

/// The flight of what a gun lets fall straight out of itself: a case from under the receiver, or a belt link.
struct Drop {
    Point from;
    Range endX;
    Range endY;
    Range spin = {30, 270};
    Duration fired = 300ms;
    Duration byHand = 500ms;
    Ease ease = Ease::sineIn;
};

/// The piece has faded away when the tween ends; its completion must remove it.
inline Tween& letFall(StageGun& gun, Clip& piece, const Drop& drop) {
    Random& random = gun.surroundings.random;
    const Targets end{
        .x = random.within(drop.endX), .y = random.within(drop.endY), .rotation = random.within(drop.spin), .alpha = 0};
    piece.setPosition(drop.from);
    return gun.scope.tween(piece, gun.manualEject() ? drop.byHand : drop.fired, end).ease(drop.ease);
}

/// From the top of a throw, running evenly to the x and rotation of `tumble`. The completion must remove the piece.
inline Tween& fallOutOfSight(Scope& scope, Clip& piece, Duration time, const Targets& tumble) {
    constexpr double groundY = 1000;
    scope.tween(piece, time, {.y = groundY, .alpha = 0}).ease(Ease::sineIn);
    return scope.tween(piece, time, tumble).ease(Ease::linear);
}

} // namespace armavox
