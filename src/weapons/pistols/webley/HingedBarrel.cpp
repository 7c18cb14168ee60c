#include "weapons/pistols/webley/HingedBarrel.h"

#include <cmath>
#include <numbers>

namespace armavox {
namespace {

constexpr double shutsBelow = 1;
constexpr double cracked = 12;
constexpr double jerkOpensUpTo = 15;
constexpr double maxRotation = 90;
constexpr Duration openingTime = 200ms;
/// So that the jerk that opened it is not taken for one that shuts it.
constexpr Duration deafAfterOpening = 1300ms;

} // namespace

HingedBarrel::HingedBarrel(StageGun& gun)
    : scope_(gun.scope), untilShut_(gun.scope.inner()), group_(gun["mc_Barrel"]), barrel_(group_["mc_Barrel"]),
      shake_(gun, [this] { jerked(); }), crackOpenCylinderSound_(gun.sound("webley_Barrel_Crack_Open")),
      fullOpenCylinderSound_(gun.sound("webley_Barrel_Full_Open")),
      closeCylinderSound_(gun.sound("webley_Barrel_Close")) {
    // A finger laid anywhere on the shut half will swing it. Once it is open only the barrel does, not the cylinder.
    group_.on(Touch::begin, scope_, [this] { barrelGrab_ |= !coverOpen_; });
    barrel_.on(Touch::begin | Touch::rollOver, scope_, [this] { barrelGrab_ |= coverOpen_; });
    group_.on(Touch::rollOut, scope_, [this] { barrelGrab_ = false; });
    gun.on(Touch::end, scope_, [this] { barrelGrab_ = false; });
    gun.on(Touch::move, scope_, [this](const TouchEvent& touch) { fl_StageMoveMonitor(touch.local); });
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
    barrelGrab_ = false;
    scope_.tween(group_, 150ms, {.rotation = 0}).then([this] {
        leftTheStop();
        shut();
    });
    closeCylinderSound_.play();
    shutting();
}

void HingedBarrel::fl_StageMoveMonitor(Point finger) {
    if (!barrelGrab_ || !coverOpen_)
        return;
    const Point fromHinge = finger - group_.position();
    group_.setRotation(std::atan2(fromHinge.y, fromHinge.x) * 180 / std::numbers::pi + grabRotationOffset);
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
