#include "weapons/machine_guns/BeltFeed.h"

#include <utility>

namespace armavox {
namespace {

// The feed's own pace, the same on every belt-fed gun.
constexpr Duration rattleStopsAfterOpening = 550ms; ///< whether or not the belt is still on its way back
constexpr Duration coverShutsAfterLoading = 700ms;
constexpr Duration beltWaitsBeforeReturning = 100ms;
constexpr Duration lidShutsAfterReturning = 550ms;

} // namespace

BeltFeed::BeltFeed(Firearm& gun, const BeltFeedSheet& sheet)
    : cover(gun, sheet.cover), box(gun), belt(gun, sheet.belt, box), track(gun["mc_hitbox_BeltTrack"]), gun_(gun),
      change_(sheet.change), handleBox_(gun["mc_hitbox_ChargingHandle"]), changing_(gun.scope.inner()),
      bulletBeltLock_(gun.sound("m249_Bullet_Belt_Lock")), bulletDragMultiple_(gun.sound("m249_Bullet_Drag_Multiple")) {
    if (sheet.links == BeltFeedSheet::Links::leaveAsBelt)
        spent_.emplace(gun, sheet.belt.beltWindowRounds);

    cover.popped.listen(gun.scope, [this] { coverPopped(); });
    cover.held.listen(gun.scope, [this](bool held) { coverHeld(held); });
    cover.latching.listen(gun.scope, [this] { coverLatches(); });
    track.on(Touch::begin, gun.scope, [this](const TouchEvent& touch) { fl_DragBeltBegin(touch); });
    track.on(Touch::end | Touch::rollOut, gun.scope, [this] { fl_DragBeltEnd(); });
    gun.shot.kicking.listen(gun.scope, [this] { shotFired(); });
    gun.chamber.ejected.listen(gun.scope, [this] { moveUpBeltBulletMask(); });
}

void BeltFeed::report(Readout& readout) const {
    readout.number("beltLoadedY", belt.piece.loadedY);
    readout.number("beltBoxY", belt.beltBoxY);
    readout.number("ammoBoxVisibleY", box.ammoBoxVisibleY);
    readout.number("ammoBoxHiddenY", box.ammoBoxHiddenY);
    readout.flag("coverOpen", cover.isOpen());
    readout.flag("beltLoaded", beltLoaded);
    readout.flag("startedOnCover", cover.isHeld());
}

void BeltFeed::coverPopped() {
    changing_.clear();
    if (beltLoaded && gun_.bulletCount() < change_.vanishesBelow)
        takeOutBelt();
    tweenInAmmoBox();
    track.show();

    if (beltLoaded && autoReloadWorksLid())
        box.showLid("opened");
    if (gun_.options.autoReload || (beltLoaded && gun_.bulletCount() < change_.returnsBelow)) {
        afterPause([this] { tweenRoundsBackIntoBox(); });
        changing_.after(rattleStopsAfterOpening, [this] { turnOffDragTimer(); });
    }
}

void BeltFeed::coverHeld(bool held) {
    if (held && belt.isDragged())
        fl_DragBeltEnd();
    track.setVisible(!held);
    handleBox_.setInput(!held);
}

void BeltFeed::coverLatches() {
    if (belt.isDragged())
        fl_DragBeltEnd();
    changing_.clear();
    track.hide();
    handleBox_.setInput(true);
    belt.boxLeaves(beltLoaded);
    box.slideOut();
    gun_.chamber.showLive();
}

void BeltFeed::takeOutBelt() {
    beltLoaded = false;
    box.showLid("closed");
    checkHowManyBulletsToLeave();
}

void BeltFeed::tweenInAmmoBox() {
    if (!beltLoaded) {
        box.hideAmmoBox();
        belt.riseWithBox();
    }
    belt.maskAtBox();
    box.slideIn([this] { boxArrived(); });
}

void BeltFeed::boxArrived() {
    belt.piece.clip.show();
    if (gun_.options.autoReload)
        afterPause([this] { tweenRoundsIntoLoadedPosition(); });
}

void BeltFeed::fl_DragBeltBegin(const TouchEvent& touch) {
    if (!cover.isOpen())
        return;
    handleBox_.setInput(false);
    belt.startDrag(touch.id);
    box.openLid();
}

void BeltFeed::fl_DragBeltEnd() {
    if (!track.visible())
        return; // it was taken from under the finger
    handleBox_.setInput(true);
    belt.stopDrag();
    checkHowManyBulletsToLeave();
    if (cover.isOpen() && belt.reachesTray())
        tweenRoundsIntoLoadedPosition();
    else if (beltLoaded || !belt.isInBox())
        tweenRoundsBackIntoBox();
}

void BeltFeed::checkHowManyBulletsToLeave() {
    gun_.keepOnlyChamberedRound(gun_.chamber.holdsLiveRound());
}

void BeltFeed::tweenRoundsIntoLoadedPosition() {
    checkHowManyBulletsToLeave();
    gun_.fillMagazine();
    beltLoaded = playRoundsLockSound_ = true;
    belt.runTo(belt.piece.loadedY).then([this] { turnOffDragTimer(); });
    if (spent_)
        spent_->resetEmptyBelt();

    if (autoReloadWorksLid()) {
        bulletDragMultiple_.play();
        box.liftLid();
    }
    if (gun_.options.autoReload)
        changing_.after(coverShutsAfterLoading, [this] { cover.animateShutCover(); });
}

void BeltFeed::tweenRoundsBackIntoBox() {
    checkHowManyBulletsToLeave();
    belt.runTo(belt.beltBoxY).delay(beltWaitsBeforeReturning).then([this] { turnOffDragTimer(); });
    if (spent_)
        spent_->pullAway();

    if (!autoReloadWorksLid())
        changing_.after(lidShutsAfterReturning, [this] { box.shutAmmoBox(); });
    else if (beltLoaded)
        bulletDragMultiple_.play();
    beltLoaded = playRoundsLockSound_ = false;
}

void BeltFeed::turnOffDragTimer() {
    if (std::exchange(playRoundsLockSound_, false))
        bulletBeltLock_.play();
    belt.comeToRest();
}

bool BeltFeed::autoReloadWorksLid() const {
    return gun_.options.autoReload && change_.lid == BeltChange::Lid::openedByAutoReload;
}

void BeltFeed::afterPause(Action step) {
    if (change_.pause > 0ms)
        changing_.after(change_.pause, std::move(step));
    else
        step();
}

void BeltFeed::shotFired() {
    if (gun_.options.enableWiggleBelt)
        wiggle();
    if (!beltLoaded || cover.isOpen())
        return;
    belt.shotFired();
    if (spent_)
        spent_->shotFired();
}

void BeltFeed::wiggle() {
    belt.piece.wiggle();
    if (spent_)
        spent_->wiggle();
}

void BeltFeed::moveUpBeltBulletMask() {
    if (!beltLoaded)
        return;
    if (!cover.isOpen())
        belt.showRoundsLeft();
    if (spent_)
        spent_->showRoundsFired();
}

} // namespace armavox
