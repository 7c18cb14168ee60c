#include "weapons/common/effects/MuzzleSmoke.h"

#include <utility>

namespace armavox {

MuzzleSmoke::MuzzleSmoke(StageGun& gun, const Puff& puff)
    : gun_(gun), symbol_(gun.effectArt("muzzleSmoke_PuffRight")), sheet_(puff) {}

void MuzzleSmoke::blow(double offsetX) {
    Random& random = gun_.surroundings.random;
    Clip& puff = gun_.addEffect(symbol_, sheet_.depth);
    puff.set({.x = sheet_.at.x + offsetX + random.within(sheet_.scatter),
              .y = sheet_.at.y,
              .width = sheet_.width,
              .height = sheet_.height,
              .alpha = random.between(0.5, 1)});
    puff.setScaleY(puff.scaleY() * std::exchange(smokeScaleY_, -smokeScaleY_));
    puff.playFrom(1);

    gun_.scope.tween(puff, 600ms, {.x = puff.x() + random.within(sheet_.drift)}).ease(Ease::linear);
    gun_.scope.tween(puff, 200ms, {.alpha = 0}).delay(400ms).ease(Ease::linear).then([&puff] { puff.remove(); });
}

} // namespace armavox
