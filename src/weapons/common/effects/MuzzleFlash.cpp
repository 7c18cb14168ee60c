#include "weapons/common/effects/MuzzleFlash.h"

#include <algorithm>

namespace armavox {

MuzzleFlash::MuzzleFlash(StageGun& gun, const Flash& flash, std::string_view clipName)
    : clip(gun[clipName]), random_(gun.surroundings.random), dying_(gun.scope.inner()), sheet_(flash) {
    clip.setInput(false);
    clip.setAlpha(0);
    hideAndRemoveMuzzleFlash();
}

void MuzzleFlash::burst() {
    dying_.clear();
    // No two shots' fire is alike: each starts on another of the flash's pictures than the last one did.
    const int frames = clip.frames();
    const auto others = static_cast<std::size_t>(frames - 1);
    show(others > 0 ? (firstPicture_ + static_cast<int>(looks_.index(others))) % frames + 1 : 1,
         random_.between(0.35, 1));
}

void MuzzleFlash::burstWith(const MuzzleFlash& muzzle) {
    dying_.clear();
    show(std::min(muzzle.firstPicture_, clip.frames()), muzzle.clip.alpha());
}

void MuzzleFlash::show(int picture, double alpha) {
    firstPicture_ = picture;
    if (sheet_.look == Flash::Look::plays)
        clip.playFrom(firstPicture_);
    else
        clip.showFrame(firstPicture_);
    clip.setAlpha(alpha);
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
