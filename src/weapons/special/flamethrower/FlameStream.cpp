#include "weapons/special/flamethrower/FlameStream.h"

namespace armavox {
namespace {

constexpr Point nozzle{1150, -64};
constexpr Range startRotation{-180, 180};
constexpr Range endX{2500, 4000};
constexpr double endY = 315;
constexpr Range endRotation{30, 120};

constexpr Duration flareTime = 100ms;
constexpr Duration sinksAfter = 110ms;
constexpr Duration rollsAfter = 400ms;
constexpr Duration tongueLingers = 150ms;

} // namespace

void FlameStream::createFire(double midFlameAlpha) {
    Clip& flame = gun_.addEffect(symbol_, Depth::bottom());
    flame.set({.x = nozzle.x, .y = nozzle.y, .rotation = gun_.surroundings.random.within(startRotation), .alpha = 0});
    flame.showFrame(flamePick_);
    flamePick_ = flamePick_ == 1 ? 2 : 1;
    ++alive_;
    flare(flame, midFlameAlpha);
    fly(flame);
    tongue_.setAlpha(midFlameAlpha);
    gun_.scope.tween(tongue_, tongueLingers, {.alpha = 0}).ease(Ease::sineIn);
}

void FlameStream::flare(Clip& flame, double midFlameAlpha) {
    gun_.scope.tween(flame, flareTime, {.alpha = midFlameAlpha}).ease(Ease::sineOut).then([this, &flame] {
        gun_.scope.tween(flame, fireFlightTime - sinksAfter, {.alpha = 0.1})
            .delay(sinksAfter - flareTime)
            .ease(Ease::sineOut);
    });
}

void FlameStream::fly(Clip& flame) {
    Scope& scope = gun_.scope;
    Random& random = gun_.surroundings.random;
    const double x = random.within(endX);
    const double rotation = random.within(endRotation);
    const double scale = random.within(growth);

    scope.tween(flame, fireFlightTime - sinksAfter, {.y = endY}).delay(sinksAfter).ease(Ease::sineIn);
    scope.tween(flame, fireFlightTime - rollsAfter, {.rotation = rotation}).delay(rollsAfter).ease(Ease::linear);
    scope.tween(flame, fireFlightTime, {.x = x, .scaleX = scale, .scaleY = scale})
        .ease(Ease::sineOut)
        .then([this, &flame] {
            flame.remove();
            --alive_;
        });
}

} // namespace armavox
