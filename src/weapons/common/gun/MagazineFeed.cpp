#include "weapons/common/gun/MagazineFeed.h"

namespace armavox {
namespace {

Targets poseOf(const Clip& clip, const Targets& changes = {}) {
    return {.x = changes.x.value_or(clip.x()),
            .y = changes.y.value_or(clip.y()),
            .rotation = changes.rotation.value_or(clip.rotation())};
}

} // namespace

MagazineFeed::MagazineFeed(Firearm& gun, Chamber& chamber, const MagazineSheet& sheet, std::function<bool()> keepsRound)
    : magazine(gun["mc_Magazine_All"]), topRound(magazine[sheet.topRound]), releaseBox(gun["mc_hitbox_Reload"]),
      swipeBox(gun[sheet.swipe.hitBox]), seatedPose(poseOf(magazine)), droppedPose(poseOf(magazine, sheet.dropped)),
      gun_(gun), chamber_(chamber), sheet_(sheet), keepsRound_(std::move(keepsRound)),
      grip_(sheet.seeThrough ? &gun["pistol1911LowerSeeThrough"] : nullptr),
      well_(sheet.seeThrough ? &gun[sheet.seeThrough->well] : nullptr),
      portRound_(sheet.portRound.empty() ? nullptr : &gun[sheet.portRound]), shake_(gun, [this] { reloadMagazine(); }),
      magReleaseButtonSound_(gun.sound(sheet.magReleaseButtonSound)), magEjectSound_(gun.sound(sheet.magEjectSound)),
      magInsertSound_(gun.sound(sheet.magInsertSound)) {
    releaseBox.on(Touch::begin, gun.scope, [this] { fl_ReloadMagazine(); });
    swipeBox.on(Touch::begin | Touch::rollOver, gun.scope,
                [this](const TouchEvent& touch) { fl_RegisterInitialMagTouch(touch); });
    // The very move that completes a flick may carry the finger off the magazine.
    swipeBox.on(Touch::move | Touch::rollOut, gun.scope,
                [this](const TouchEvent& touch) { fl_FingerMovesUpOnMagazine(touch); });
    swipeBox.on(Touch::end | Touch::rollOut, gun.scope, [this] { fl_ResetInitialMagTouch(); });
    if (&swipeBox == &magazine)
        followPushesPastTop();
    if (sheet.sideEntry)
        gun.readyAt(magazine.symbol(), sheet.sideEntry->scale); // drawn out, it shows nearer
    gun.startsWithout(*this);
    showPortRound(false);
}

/// A magazine is hardly longer than the swipe, so most fingers have run off its top before they have gone far enough.
void MagazineFeed::followPushesPastTop() {
    magazine.on(Touch::begin, gun_.scope, [this](const TouchEvent& touch) {
        if (isOut())
            push_ = Push{touch.id, touch.stage.y - sheet_.swipe.distance};
    });
    gun_.surroundings.fingers.onStage(Touch::move, gun_.scope, [this](const TouchEvent& touch) {
        if (push_ && push_->finger == touch.id && touch.stage.y < push_->seatsAbove)
            reloadMagazine();
    });
    gun_.surroundings.fingers.onStage(Touch::end, gun_.scope, [this] { push_.reset(); });
    inserting.listen(gun_.scope, [this] { push_.reset(); });
}

void MagazineFeed::fl_ReloadMagazine() {
    magReleaseButtonSound_.play();
    if (gun_.magazineIsAnimating())
        return;
    if (gun_.magazineInGun())
        unloadMagazine();
    else
        reloadMagazine();
    releaseWorked();
}

void MagazineFeed::showWhenRunDry() {
    chamber_.ejected.listen(gun_.scope, [this] {
        if (gun_.bulletCount() == 0 && gun_.magazineIsSeated()) {
            topRound.hide();
            showPortRound(false);
        }
    });
}

void MagazineFeed::unloadMagazine(AutoReload autoReload) {
    showPortRound(false);
    shake_.watch();
    magEjectSound_.play();
    gun_.magazineStartsMoving();
    if (const auto& side = sheet_.sideEntry) {
        gun_.scope.tween(magazine, side->drawTime, {.scaleX = side->scale, .scaleY = side->scale})
            .then([this, autoReload] { tweenDownMagazine(autoReload); });
    } else {
        tweenDownMagazine(autoReload);
    }
    if (grip_) {
        const SeeThrough& fade = *sheet_.seeThrough;
        gun_.scope.tween(*grip_, fade.fadeTime, {.alpha = fade.alpha});
        gun_.scope.tween(*well_, fade.fadeTime, {.alpha = 1});
    }

    if (gun_.bulletCount() == 0) {
        topRound.hide();
        if (!gun_.rifleIsJammed())
            chamber_.empty();
    }
    gun_.keepOnlyChamberedRound(keepsRound_());
    dropping();
}

void MagazineFeed::tweenDownMagazine(AutoReload autoReload) {
    gun_.scope.tween(magazine, sheet_.dropTime, droppedPose).then([this, autoReload] { refillMagazine(autoReload); });
    falling();
}

void MagazineFeed::refillMagazine(AutoReload autoReload) {
    gun_.magazineLeavesGun();
    gun_.magazineComesToRest();
    fl_ResetInitialMagTouch();
    showSwipeBox(true);
    topRound.show();
    if (chamber_.roundHasEjected)
        chamber_.showLive(); // it stands for the next round now, though still hidden
    if (gun_.options.autoReload && autoReload == AutoReload::ifChosen)
        reloadMagazine();
}

void MagazineFeed::reloadMagazine() {
    if (!isOut())
        return;
    showSwipeBox(false);
    magInsertSound_.play();
    gun_.magazineStartsMoving();
    gun_.scope.tween(magazine, sheet_.insertTime, seatedPose).then([this] { flipMagazineSideways(); });
    if (grip_) {
        const SeeThrough& fade = *sheet_.seeThrough;
        gun_.scope.tween(*grip_, fade.returnTime, {.alpha = 1}).delay(fade.returnDelay);
        gun_.scope.tween(*well_, sheet_.insertTime, {.alpha = 0});
    }
    inserting();
}

void MagazineFeed::flipMagazineSideways() {
    if (const auto& side = sheet_.sideEntry)
        gun_.scope.tween(magazine, side->pushTime, {.scaleX = 1, .scaleY = 1}).then([this] { lockMagazine(); });
    else
        lockMagazine();
}

void MagazineFeed::lockMagazine() {
    shake_.rest();
    fl_ResetInitialMagTouch();
    gun_.seatMagazine();
    gun_.fillMagazine();
    showPortRound(topRound.visible());
    chamber_.forgetNextRound(); // the bolt must go back for the first round
    seated();
}

void MagazineFeed::fl_RegisterInitialMagTouch(const TouchEvent& touch) {
    initialMagFingerLocation_ = touch.stage.y + (gun_.magazineInGun() ? 1 : -1) * sheet_.swipe.distance;
}

void MagazineFeed::fl_FingerMovesUpOnMagazine(const TouchEvent& touch) {
    if (!initialMagFingerLocation_)
        return;
    const double past = touch.stage.y - *initialMagFingerLocation_;
    if (past < 0 && isOut())
        reloadMagazine();
    else if (past > 0 && gun_.magazineIsSeated() && sheet_.swipe.down == MagazineSwipe::Down::drops)
        unloadMagazine();
}

void MagazineFeed::showSwipeBox(bool dropped) {
    if (sheet_.swipe.area == MagazineSwipe::Area::appearsWhenDropped)
        swipeBox.setVisible(dropped);
}

void MagazineFeed::report(Readout& readout) const {
    readout.number("magazineInitialX", *seatedPose.x);
    readout.number("magazineInitialY", *seatedPose.y);
    readout.number("magazineStagingX", *droppedPose.x);
    readout.number("magazineStagingY", *droppedPose.y);
}

} // namespace armavox
