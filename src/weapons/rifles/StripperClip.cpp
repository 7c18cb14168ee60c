#include "weapons/rifles/StripperClip.h"

#include "weapons/rifles/ClipToss.h"

namespace armavox {

StripperClip::StripperClip(StageGun& gun, const StripperClipSheet& sheet)
    : clip(gun["mc_Magazine_All"]), rounds(clip["mc_MagazineRound"]), stripperClipLoadingY(clip.y()),
      stripperClipVisibleY(clip.y() - 100), stripperClipStagingY(clip.y() - 200), magazineRoundsStagingY(rounds.y()),
      gun_(gun), sheet_(sheet), emptyClip_(gun.effectArt(sheet.emptyClip)), shadow_(gun.find("clipShadow")),
      shake_(gun,
             [this] {
                 if (clip.y() == stripperClipVisibleY)
                     reloadMagazine();
             }),
      motion_(gun.scope.inner()), bounce_(gun), magInsertSound_(gun.sound("kar98k_Clip_In")),
      roundsStripInSound_(gun.sound("kar98k_Load_In_Clip")), stripperClipOut_(gun.sound("kar98k_SC_Out")),
      magEjectSound_(gun.sound("kar98k_Clip_Out")) {
    resetStripperClip();
    listenForSwipes();
}

std::string_view StripperClip::stateName() const {
    constexpr std::array names{"hidden", "offered", "seating", "seated", "stripping", "stripped", "withdrawing"};
    return names[static_cast<std::size_t>(state_)];
}

/// Whatever the clip was doing is left undone, and each swipe does one thing only.
void StripperClip::enter(State state) {
    state_ = state;
    motion_.clear();
    shake_.rest();
    initialMagFingerLocation_.reset();
    if (state == State::seating || state == State::stripping)
        gun_.magazineStartsMoving();
    else
        gun_.magazineComesToRest();
    // A fading clip must not take the finger from the handle that is pushing it out.
    clip.setInput(state != State::withdrawing);
}

void StripperClip::tweenInStripperClip() {
    if (isHidden())
        hover();
}

void StripperClip::hover() {
    enter(State::offered);
    shake_.watch();
    clip.show();
    shadeAction(1, 500ms);
    motion_.tween(clip, 500ms, {.y = stripperClipVisibleY, .alpha = 0.5}).then([this] {
        if (gun_.options.autoReload)
            reloadMagazine();
    });
}

void StripperClip::reloadMagazine() {
    enter(State::seating);
    magInsertSound_.play();
    shadeAction(0, 300ms);
    motion_.tween(clip, 300ms, {.y = stripperClipLoadingY, .alpha = 1}).then([this] { lockMagazine(); });
}

void StripperClip::lockMagazine() {
    state_ = State::seated; // a finger that landed meanwhile may go on to strip it
    if (shadow_)
        shadow_->set({.alpha = 0});
    gun_.magazineComesToRest();
    if (gun_.options.autoReload)
        loadInStripperRounds();
}

void StripperClip::loadInStripperRounds() {
    enter(State::stripping);
    roundsStripInSound_.play();
    motion_.tween(rounds, 300ms, {.y = magazineRoundsLoadedY}).then([this] { setRoundsLoadedTrue(); });
}

void StripperClip::setRoundsLoadedTrue() {
    state_ = State::stripped;
    gun_.magazineComesToRest();
    gun_.fillMagazine();
    stripped();
    if (gun_.options.autoReload || !waitsWhenEmptied())
        throwOut();
}

void StripperClip::lift() {
    if (state_ == State::stripped) {
        throwOut();
    } else if (state_ == State::seated) {
        hover();
        magEjectSound_.play();
    }
}

void StripperClip::hideStripperClip() {
    if (isStripped())
        throwOut();
    else if (isPresent())
        withdraw();
}

void StripperClip::withdraw() {
    enter(State::withdrawing);
    magEjectSound_.play();
    shadeAction(0, 200ms);
    motion_.tween(clip, 200ms, {.y = stripperClipStagingY, .alpha = 0}).then([this] {
        resetStripperClip();
        putAway();
    });
}

void StripperClip::throwOut() {
    resetStripperClip();
    stripperClipOut_.play();
    Clip& empty = gun_.addEffect(emptyClip_, Depth::below(clip.name()));
    empty.setPosition({clip.x(), stripperClipLoadingY - sheet_.fliesFrom});
    tossClip(gun_.scope, empty, {.rising = -180, .falling = -360}, [this, &empty] { bounce_.land(empty); });
}

void StripperClip::resetStripperClip() {
    enter(State::hidden);
    clip.hide();
    clip.set({.y = stripperClipStagingY, .alpha = 0});
    rounds.setY(magazineRoundsStagingY);
    if (shadow_) {
        shadow_->hide();
        shadow_->set({.alpha = 0});
    }
}

void StripperClip::shadeAction(double alpha, Duration duration) {
    if (!shadow_)
        return;
    shadow_->show();
    motion_.tween(*shadow_, duration, {.alpha = alpha});
}

void StripperClip::listenForSwipes() {
    const auto start = [this](const TouchEvent& touch) { initialMagFingerLocation_ = touch.local.y; };
    clip.on(Touch::begin, gun_.scope, start);
    clip.on(Touch::move, gun_.scope, [this](const TouchEvent& touch) { fl_FingerMovesUpOnMagazine(touch.local.y); });
    if (sheet_.swipe == StripperClipSheet::Swipe::downOnly) {
        clip.on(Touch::rollOver, gun_.scope, start);
        clip.on(Touch::end | Touch::rollOut, gun_.scope, [this] { initialMagFingerLocation_.reset(); });
    }
}

void StripperClip::fl_FingerMovesUpOnMagazine(double fingerY) {
    if (gun_.options.autoReload || !initialMagFingerLocation_)
        return;
    const double down = fingerY - *initialMagFingerLocation_;
    if (down > sheet_.swipeDistance && state_ == State::offered)
        reloadMagazine();
    else if (down > sheet_.swipeDistance && state_ == State::seated)
        loadInStripperRounds();
    else if (down < -sheet_.swipeDistance && sheet_.swipe == StripperClipSheet::Swipe::downAndUp)
        lift();
}

} // namespace armavox
