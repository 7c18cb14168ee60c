#include "widgets/ArrowPairAnimation.h"

namespace armavox {
namespace {

constexpr double stagingX = -38;
constexpr double forwardX = 34;
constexpr Duration pause = 2s;

} // namespace

ArrowPairAnimation::ArrowPairAnimation(Clip& pair, Scope& owner)
    : scope_(owner.inner()), redArrow01_(pair["redArrow01"]), redArrow02_(pair["redArrow02"]),
      backArrowX_(redArrow01_.x()), frontArrowX_(redArrow02_.x()) {}

void ArrowPairAnimation::beginArrowAnimation() {
    march(redArrow01_, redArrow02_);
}

void ArrowPairAnimation::killAllTweens() {
    scope_.clear();
    redArrow01_.setX(backArrowX_);
    redArrow02_.setX(frontArrowX_);
}

void ArrowPairAnimation::march(Clip& back, Clip& front) {
    scope_.tween(back, 500ms, {.x = frontArrowX_}).delay(pause);
    scope_.tween(front, 250ms, {.x = forwardX, .alpha = 0}).delay(pause).then([this, &back, &front] {
        front.setX(stagingX);
        scope_.tween(front, 250ms, {.x = backArrowX_, .alpha = 1}).then([this, &back, &front] { march(front, back); });
    });
}

} // namespace armavox
