#include "weapons/rifles/ClipToss.h"

#include "weapons/common/effects/Drop.h"

namespace armavox {

namespace {

constexpr Point peak{365, -380};
constexpr double landingX = 500;
constexpr Duration riseTime = 220ms;
constexpr Duration spinDelay = 20ms;
constexpr Duration fallTime = 600ms;

} // namespace

void tossClip(Scope& scope, Clip& clip, TossSpin spin, Action landed) {
    const auto fall = [&scope, &clip, spin, landed = std::move(landed)] {
        clip.bringToFront();
        fallOutOfSight(scope, clip, fallTime, {.x = landingX, .rotation = clip.rotation() + spin.falling}).then(landed);
    };
    scope.tween(clip, riseTime, {.y = peak.y, .alpha = 0.8}).ease(Ease::sineOut);
    scope.tween(clip, riseTime - spinDelay, {.rotation = spin.rising}).delay(spinDelay).ease(Ease::linear);
    scope.tween(clip, riseTime, {.x = peak.x}).ease(Ease::linear).then(fall);
}

} // namespace armavox
