#include "weapons/rifles/garand/EnBlocClip.h"

#include "weapons/rifles/ClipToss.h"

#include <algorithm>
#include <utility>

namespace armavox {
namespace {

constexpr double magazineStagingY = -280;
constexpr double magazineOffscreenY = -350;
constexpr double swipeDistance = 30;
constexpr double nearlyThere = 30; ///< above its waiting place, a clip already takes a swipe
constexpr Duration travelTime = 500ms;
constexpr Duration latchDelay = 350ms;

void showRounds(Clip& clip, int rounds) {
    clip["mc_MagazineRound"].showFrame(std::min(rounds, EnBlocClip::capacity) + 1);
}

} // namespace

EnBlocClip::EnBlocClip(StageGun& gun, OperatingRod& rod)
    : magazine(gun["mc_Magazine_All"]), latch(gun["mc_ClipRelease"]),
      latchBox(gun["mc_hitbox_Reload"]), seatedPose{.y = magazine.y(), .alpha = 1},
      waitingPose{.y = magazineStagingY, .alpha = 1}, offscreenPose{.y = magazineOffscreenY, .alpha = 0}, gun_(gun),
      thrownClip_(gun.effectArt("garand_ClipAll")), shadow_(gun.find("clipShadow")), rod_(rod),
      shake_(gun, [this] { fl_LoadWithAccelerometer(); }), magReleaseButtonSound_(gun.sound("stg44_Mag_Release")),
      magEjectSound_(gun.sound("garand_Clip_Out")), magPingSound_(gun.sound("garand_Ping")),
      magHitGroundSound_(gun.sound("garand_Clip_Ground")), magInsertSound_(gun.sound("garand_Clip_In")) {
    showRounds(magazine, capacity);
    resetClip();
    wireLatch();
    magazine.on(Touch::begin | Touch::rollOver, gun.scope,
                [this](const TouchEvent& touch) { initialMagFingerLocation_ = touch.local.y + swipeDistance; });
    magazine.on(Touch::move, gun.scope, [this](const TouchEvent& touch) { fl_FingerMovesUpOnMagazine(touch); });
}

void EnBlocClip::wireLatch() {
    latchBox.on(Touch::tap, gun_.scope, [this] { fl_ReloadMagazine(); });

    // Its box lies over the rod's track, so it keeps out of the way of a finger that draws the rod: it is there for a
    // second finger while the first holds the rod back.
    const auto showSoon = [this] {
        if (gun_.magazineInGun())
            makeClipReleaseVisible(latchDelay);
    };
    rod_.drag.grabbed.listen(gun_.scope, [this] { latchBox.hide(); });
    rod_.drag.held.listen(gun_.scope, [this, showSoon] { rod_.isBack() ? showSoon() : latchBox.hide(); });
    rod_.drag.released.listen(gun_.scope, showSoon);
    gun_.on(Touch::end, gun_.scope, showSoon);
}

void EnBlocClip::makeClipReleaseVisible(Duration delay) {
    gun_.scope.after(delay, [this] {
        if (rod_.isBack() || !rod_.drag.isHeld())
            latchBox.show();
    });
}

void EnBlocClip::fl_ReloadMagazine() {
    magReleaseButtonSound_.play();
    if (gun_.magazineIsSeated() && rod_.isBack())
        ejectClip();
}

void EnBlocClip::fl_FingerMovesUpOnMagazine(const TouchEvent& touch) {
    const bool swipedDown = initialMagFingerLocation_ && touch.local.y > *initialMagFingerLocation_;
    if (swipedDown && magazine.y() > magazineStagingY - nearlyThere)
        reloadMagazine();
}

void EnBlocClip::fl_LoadWithAccelerometer() {
    if (magazine.alpha() > 0.5 && !gun_.options.autoReload)
        reloadMagazine();
}

void EnBlocClip::indexMagazineBehindBolt() {
    magazine.bringToFront();
    magazine.setIndex(gun_["mc_Bolt"].index());
}

void EnBlocClip::resetClip() {
    stripperClipVisible_ = false;
    gun_.magazineLeavesGun();
    magazine.set(offscreenPose);
    magazine.hide();
    magazine.bringToFront();
    latch.showFrame("first");
    if (shadow_) {
        shadow_->hide();
        shadow_->set({.alpha = 0});
    }
}

void EnBlocClip::shadeAction(double alpha, Duration duration, Duration delay) {
    if (!shadow_)
        return;
    shadow_->show();
    gun_.scope.tween(*shadow_, duration, {.alpha = alpha}).delay(delay);
}

void EnBlocClip::offer() {
    if (stripperClipVisible_)
        return;
    stripperClipVisible_ = true;
    shake_.watch();
    magazine.show();
    shadeAction(1, travelTime, 500ms);
    gun_.scope.tween(magazine, travelTime, waitingPose).delay(500ms).then([this] {
        if (gun_.options.autoReload)
            reloadMagazine();
    });
}

void EnBlocClip::withdraw() {
    if (!isWaiting())
        return;
    stripperClipVisible_ = false;
    shake_.rest();
    shadeAction(0, travelTime);
    gun_.scope.tween(magazine, travelTime, offscreenPose).then([this] { resetClip(); });
}

bool EnBlocClip::isWaiting() const {
    return stripperClipVisible_ && !gun_.magazineInGun() && !gun_.magazineIsAnimating();
}

void EnBlocClip::reloadMagazine() {
    if (!isWaiting() || !rod_.isBack())
        return;
    latchBox.hide();
    indexMagazineBehindBolt();
    magInsertSound_.play();
    gun_.magazineStartsMoving();
    shadeAction(0, travelTime / 2);
    gun_.scope.tween(magazine, travelTime, seatedPose).then([this] { lockMagazine(); });
}

void EnBlocClip::lockMagazine() {
    shake_.rest();
    gun_.seatMagazine();
    gun_.fillMagazine();
    latch.showFrame("last");
    makeClipReleaseVisible(750ms);
    seated();
}

void EnBlocClip::ejectClip() {
    const int rounds = gun_.bulletCount();
    gun_.clearRounds();
    resetClip();
    offer();
    latchBox.hide();
    throwUp(rounds);
    // Only an empty clip is free to ring.
    (rounds == 0 ? magPingSound_ : magEjectSound_).play();
    thrown();
}

void EnBlocClip::throwUp(int rounds) {
    Clip& clip = gun_.addEffect(thrownClip_, Depth::below("mc_Bolt"));
    showRounds(clip, rounds);
    clip.setPosition({magazine.x(), *seatedPose.y});
    tossClip(gun_.scope, clip, {.rising = -30, .falling = -97}, [this, &clip] {
        clip.remove();
        magHitGroundSound_.play();
    });
}

} // namespace armavox
