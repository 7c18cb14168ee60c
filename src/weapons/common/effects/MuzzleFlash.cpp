#include "weapons/common/effects/MuzzleFlash.h"

namespace armavox {

MuzzleFlash::MuzzleFlash(StageGun& gun, const Flash& flash)
    : clip(gun["mc_FireBurst"]), random_(gun.surroundings.random), dying_(gun.scope.inner()), sheet_(flash) {
    clip.setInput(false);
    clip.setAlpha(0);
    hideAndRemoveMuzzleFlash();
}

void MuzzleFlash::burst() {
    dying_.clear();
    if (sheet_.look == Flash::Look::plays)
        clip.play();
    else
        clip.showFrame(clip.frame() % clip.frames() + 1);
    clip.setAlpha(random_.between(0.35, 1));
    clip.show();
}

void MuzzleFlash::die() {
    if (sheet_.end == Flash::End::vanishes) {
        dying_.after(sheet_.endTime, [this] { hideAndRemoveMuzzleFlash(); });
    } else {
        // Fire has no one shape: it keeps flickering through its pictures while it dies away.
        dying_.tween(clip, sheet_.endTime, {.alpha = 0}).then([this] { clip.stop(); });
    }
}

void MuzzleFlash::hideAndRemoveMuzzleFlash() {
    clip.hide();
    clip.stop();
}

} // namespace armavox
