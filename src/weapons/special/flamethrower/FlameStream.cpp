#include "weapons/special/flamethrower/FlameStream.h"

#include <algorithm>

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

/// One puff in so many trails smoke, which rises to between these heights as it drifts out over the flames.
constexpr int puffsASmoke = 3;
constexpr Range smokeEndX{1450, 2200};
constexpr Range smokeEndY{-220, -140};
constexpr Range smokeTurn{-70, 70};
constexpr double smokeDensest = 0.62;
constexpr Duration smokeShowsAfter = 100ms;
constexpr Duration smokeThickens = 400ms;

} // namespace

void FlameStream::createFire(double midFlameAlpha) {
    Clip& flame = gun_.addEffect(symbol_, Depth::bottom());
    flame.set({.x = nozzle.x, .y = nozzle.y, .rotation = gun_.surroundings.random.within(startRotation), .alpha = 0});
    flame.showFrame(flamePick_);
    flamePick_ = flamePick_ == 1 ? 2 : 1;
    ++alive_;
    flare(flame, midFlameAlpha);
    fly(flame);
    if (smokeCountdown_-- == 0) {
        smokeCountdown_ = puffsASmoke - 1;
        smoke(midFlameAlpha);
    }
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

void FlameStream::smoke(double midFlameAlpha) {
    Scope& scope = gun_.scope;
    Random& random = gun_.surroundings.random;
    Clip& smoke = gun_.addEffect(smoke_, Depth::bottom());
    const double rotation = random.within(startRotation);
    smoke.set({.x = nozzle.x, .y = nozzle.y, .rotation = rotation, .alpha = 0});
    const double scale = random.within(smokeGrowth);
    scope.tween(smoke, smokeFlightTime, {.x = random.within(smokeEndX), .scaleX = scale, .scaleY = scale})
        .ease(Ease::sineOut)
        .then([&smoke] { smoke.remove(); });
    scope
        .tween(smoke, smokeFlightTime, {.y = random.within(smokeEndY), .rotation = rotation + random.within(smokeTurn)})
        .ease(Ease::sineOut);
    // Faint flames make thin smoke.
    scope.tween(smoke, smokeThickens, {.alpha = smokeDensest * std::min(midFlameAlpha, 1.0)})
        .delay(smokeShowsAfter)
        .ease(Ease::sineIn)
        .then([&scope, &smoke] {
            scope.tween(smoke, smokeFlightTime - smokeShowsAfter - smokeThickens - 50ms, {.alpha = 0})
                .ease(Ease::sineIn);
        });
}

} // namespace armavox
