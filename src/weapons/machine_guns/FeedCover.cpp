#include "weapons/machine_guns/FeedCover.h"

#include <cmath>
#include <numbers>
#include <utility>

namespace armavox {
namespace {

constexpr double popAngle = 20;
constexpr double latchesAt = 4;

constexpr Duration countsAsOpen = 500ms; ///< after the button pops it, once it has swung up
constexpr Duration shutTime = 450ms;
constexpr Duration latchTurnsAfter = 300ms; ///< into the shutting swing

SprungSheet sprung(const CoverLatch& latch) {
    return {.part = latch.part, .moves = latch.moves, .travel = latch.travel, .push = 200ms, .back = 200ms};
}

} // namespace

FeedCover::FeedCover(StageGun& gun, const CoverSheet& sheet)
    : clip(gun["mc_Receiver_Cover_All"]), button(gun["hitbox_CoverButton"]), gun_(gun), sheet_(sheet),
      latch_(gun, sprung(sheet.latch)), shake_(gun, [this] { deviceJerked(); }), opening_(gun.scope.inner()),
      receiverCoverOpenSound_(gun.sound(sheet.receiverCoverOpenSound)),
      receiverCoverCloseSound_(gun.sound(sheet.receiverCoverCloseSound)) {
    clip.setInput(false); // while it is shut it must not take the handle from a finger that strays upwards
    button.on(Touch::begin, gun.scope, [this] { flipOpenReceiverCover(); });
    clip.on(sheet.grabbedBy, gun.scope, [this] { setHeld(coverOpen_); });
    // A quick finger runs ahead of the cover and off the gun, and may lift there.
    gun.surroundings.fingers.onStage(Touch::move, gun.scope,
                                     [this](const TouchEvent& touch) { fl_StageMoveMonitor(touch); });
    gun.surroundings.fingers.onStage(Touch::end, gun.scope, [this] { setHeld(false); });
}

void FeedCover::flipOpenReceiverCover() {
    const bool byItself = gun_.options.autoReload;
    if (!byItself)
        shake_.watch();
    gun_.scope.tween(clip, 2s, {.rotation = byItself ? sheet_.maxCoverOpenAngle : popAngle}).ease(Ease::bounceOut);
    clip.setInput(true);
    latch_.push();
    receiverCoverOpenSound_.play();
    popped();
    opening_.after(countsAsOpen, [this] { setCoverOpen(true); });
}

void FeedCover::setCoverOpen(bool open) {
    opening_.clear();
    coverOpen_ = open;
    button.setInput(!open);
}

void FeedCover::setHeld(bool isHeld) {
    if (std::exchange(startedOnCover_, isHeld) != isHeld)
        held(isHeld);
}

void FeedCover::fl_StageMoveMonitor(const TouchEvent& touch) {
    if (!startedOnCover_)
        return;
    const Point toHinge = clip.position() - gun_.stageToLocal(touch.stage);
    const double angle = std::atan2(toHinge.y, toHinge.x) * 180 / std::numbers::pi;
    clip.killTweens();
    clip.setRotation(angle < sheet_.maxCoverOpenAngle ? angle : sheet_.heldAt);

    if (angle <= latchesAt) {
        latch_.push();
        lockReceiverCover();
    } else if (sheet_.letsGoAt && angle >= *sheet_.letsGoAt) {
        setHeld(false);
    }
}

void FeedCover::deviceJerked() {
    if (coverOpen_)
        animateShutCover();
}

void FeedCover::animateShutCover() {
    shake_.rest();
    gun_.scope.tween(clip, shutTime, {.rotation = 0}).then([this] { lockReceiverCover(); });
    gun_.scope.after(latchTurnsAfter, [this] { latch_.push(); });
}

void FeedCover::lockReceiverCover() {
    shake_.rest();
    clip.setRotation(0);
    clip.setInput(false);
    receiverCoverCloseSound_.play();
    setHeld(false);
    latching();
    setCoverOpen(false);
}

} // namespace armavox
