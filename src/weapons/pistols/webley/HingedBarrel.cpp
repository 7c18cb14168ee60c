#include "weapons/pistols/webley/HingedBarrel.h"

#include "platform/input/HitTest.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace armavox {
namespace {

constexpr double shutsBelow = 1;
constexpr double cracked = 12;
constexpr double jerkOpensUpTo = 15;
constexpr double maxRotation = 90;
constexpr double letGoBeyond = 135;
constexpr double fingerWobble = 5;
constexpr Duration openingTime = 200ms;
/// So that the jerk that opened it is not taken for one that shuts it.
constexpr Duration deafAfterOpening = 1300ms;

} // namespace

HingedBarrel::HingedBarrel(StageGun& gun)
    : gun_(gun), scope_(gun.scope), untilShut_(gun.scope.inner()), group_(gun["mc_Barrel"]),
      barrel_(group_["mc_Barrel"]), shake_(gun, [this] { jerked(); }),
      crackOpenCylinderSound_(gun.sound("webley_Barrel_Crack_Open")),
      fullOpenCylinderSound_(gun.sound("webley_Barrel_Full_Open")),
      closeCylinderSound_(gun.sound("webley_Barrel_Close")) {
    // A finger laid anywhere on the shut half will swing it. Once it is open only the barrel does, not the cylinder.
    group_.on(Touch::begin, scope_, [this](const TouchEvent& touch) {
        if (!coverOpen_)
            take(touch);
    });
    barrel_.on(Touch::begin | Touch::rollOver, scope_, [this](const TouchEvent& touch) {
        if (coverOpen_ && !isHeldBy(touch))
            take(touch);
    });
    group_.on(Touch::rollOut, scope_, [this](const TouchEvent& touch) {
        // A brisk finger outruns the swinging barrel, and still holds it.
        if (isHeldBy(touch) && (!coverOpen_ || !canBeTouched(group_)))
            barrelGrab_.reset();
    });
    gun.surroundings.fingers.onStage(Touch::end, scope_, [this](const TouchEvent& touch) {
        if (isHeldBy(touch))
            barrelGrab_.reset();
    });
    gun.surroundings.fingers.onStage(Touch::move, scope_,
                                     [this](const TouchEvent& touch) { fl_StageMoveMonitor(touch); });
}

void HingedBarrel::unlatch() {
    scope_.after(100ms, [this] { openBarrel(); });
    shake_.watch();
}

void HingedBarrel::openBarrel() {
    opening();
    scope_.tween(group_, openingTime, {.rotation = cracked});
    crackOpenCylinderSound_.play();
    untilShut_.after(openingTime, [this] { enableBarrelInteraction(); });
}

void HingedBarrel::openBarrelFully() {
    opening();
    enableBarrelInteraction();
    scope_.tween(group_, openingTime, {.rotation = maxRotation}).then([this] { finishOpeningBarrel(); });
    untilShut_.after(openingTime / 2, [this] { monitorRotation(); });
}

void HingedBarrel::enableBarrelInteraction() {
    barrel_.setInput(true);
    coverOpen_ = true;
}

void HingedBarrel::finishOpeningBarrel() {
    monitorRotation();
    shake_.rest();
    untilShut_.after(deafAfterOpening, [this] { shake_.watch(); });
    fullOpenCylinderSound_.play();
}

void HingedBarrel::shutBarrel() {
    barrel_.setInput(false);
    untilShut_.clear();
    shake_.rest();
    coverOpen_ = false;
    barrelGrab_.reset();
    scope_.tween(group_, 150ms, {.rotation = 0}).then([this] {
        leftTheStop();
        shut();
    });
    closeCylinderSound_.play();
    shutting();
}

double HingedBarrel::angleFor(const TouchEvent& touch) const {
    const Point fromHinge = gun_.stageToLocal(touch.stage) - group_.position();
    return std::atan2(fromHinge.y, fromHinge.x) * 180 / std::numbers::pi + grabRotationOffset;
}

void HingedBarrel::take(const TouchEvent& touch) {
    barrelGrab_ = Grab{.finger = touch.id, .slackDownTo = angleFor(touch) - fingerWobble};
}

void HingedBarrel::fl_StageMoveMonitor(const TouchEvent& touch) {
    if (!isHeldBy(touch) || !coverOpen_)
        return;
    const double wanted = angleFor(touch);
    if (wanted < cracked && wanted > barrelGrab_->slackDownTo)
        return;
    barrelGrab_->slackDownTo = cracked;
    if (wanted > letGoBeyond) // further round, the angle would wrap and shut it
        barrelGrab_.reset();
    group_.setRotation(std::min(wanted, letGoBeyond));
    monitorRotation();
}

void HingedBarrel::monitorRotation() {
    if (angle() > maxRotation) {
        group_.setRotation(maxRotation - 1);
        if (!std::exchange(maxOpenSoundPlayed_, true))
            fullOpenCylinderSound_.play();
    }
    if (angle() < shutsBelow)
        shutBarrel();
    swung();
}

void HingedBarrel::jerked() {
    if (!coverOpen_)
        return;
    shake_.rest();
    if (angle() <= jerkOpensUpTo)
        openBarrelFully();
    else
        shutBarrel();
}

} // namespace armavox
