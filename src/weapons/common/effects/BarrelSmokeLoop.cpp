#include "weapons/common/effects/BarrelSmokeLoop.h"

namespace armavox {

BarrelSmokeLoop::BarrelSmokeLoop(Clip& smoke, Scope& owner)
    : clip(smoke), scope_(owner.inner()), lastFrame_(smoke.frameOf("last")) {
    clip.stop();
    clip.setInput(false);
    stopBarrelSmokeAnimation();
}

void BarrelSmokeLoop::startAfter(Duration delay) {
    scope_.after(delay, [this] { startBarrelSmokeAnimation(); });
}

void BarrelSmokeLoop::startBarrelSmokeAnimation() {
    stopBarrelSmokeAnimation();
    clip.show();
    scope_.tween(clip, 3s, {.alpha = 0.4}).then([this] { fadeDownSmokeAnimation(); });
    playBarrelSmokeAnimation();
    scope_.every(50ms, [this] { playBarrelSmokeAnimation(); });
}

void BarrelSmokeLoop::stopBarrelSmokeAnimation() {
    scope_.clear();
    clip.hide();
    clip.setAlpha(0);
}

void BarrelSmokeLoop::playBarrelSmokeAnimation() {
    clip.showFrame(clip.frame() == lastFrame_ ? 1 : clip.frame() + 1);
}

void BarrelSmokeLoop::fadeDownSmokeAnimation() {
    scope_.tween(clip, 2s, {.alpha = 0}).delay(1s).then([this] { stopBarrelSmokeAnimation(); });
}

} // namespace armavox
