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
    fly(flame, midFlameAlpha);
    if (smokeCountdown_-- == 0) {
        smokeCountdown_ = puffsASmoke - 1;
        smoke(midFlameAlpha);
    }
    tongue_.setAlpha(midFlameAlpha);
    gun_.scope.tween(tongue_, tongueLingers, {.alpha = 0}).ease(Ease::sineIn);
}

// A puff's flare, fading, sinking, roll and swell are one task: a stream keeps some 130 puffs in flight.
void FlameStream::fly(Clip& flame, double midFlameAlpha) {
    Random& random = gun_.surroundings.random;
    const double x = random.within(endX);
    const double rotation = random.within(endRotation);
    const double scale = random.within(growth);

    gun_.scope.tweens(flame)
        .leg(flareTime, {.alpha = midFlameAlpha}, Ease::sineOut)
        .leg(fireFlightTime - sinksAfter, {.alpha = 0.1}, Ease::sineOut, sinksAfter)
        .leg(fireFlightTime - sinksAfter, {.y = endY}, Ease::sineIn, sinksAfter)
        .leg(fireFlightTime - rollsAfter, {.rotation = rotation}, Ease::linear, rollsAfter)
        .leg(fireFlightTime, {.x = x, .scaleX = scale, .scaleY = scale}, Ease::sineOut)
        .then([this, &flame] {
            flame.remove();
            --alive_;
        });
}

void FlameStream::smoke(double midFlameAlpha) {
    Random& random = gun_.surroundings.random;
    Clip& smoke = gun_.addEffect(smoke_, Depth::bottom());
    const double rotation = random.within(startRotation);
    smoke.set({.x = nozzle.x, .y = nozzle.y, .rotation = rotation, .alpha = 0});
    const double scale = random.within(smokeGrowth);
    const double x = random.within(smokeEndX);
    const double y = random.within(smokeEndY);
    const double turned = rotation + random.within(smokeTurn);
    constexpr Duration thins = smokeShowsAfter + smokeThickens;
    gun_.scope.tweens(smoke)
        .leg(smokeFlightTime, {.x = x, .scaleX = scale, .scaleY = scale}, Ease::sineOut)
        .leg(smokeFlightTime, {.y = y, .rotation = turned}, Ease::sineOut)
        // Faint flames make thin smoke.
        .leg(smokeThickens, {.alpha = smokeDensest * std::min(midFlameAlpha, 1.0)}, Ease::sineIn, smokeShowsAfter)
        .leg(smokeFlightTime - thins - 50ms, {.alpha = 0}, Ease::sineIn, thins)
        .then([&smoke] { smoke.remove(); });
}

} // namespace armavox
