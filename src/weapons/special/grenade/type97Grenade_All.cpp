#include "weapons/special/grenade/type97Grenade_All.h"

#include "weapons/common/effects/ChamberSmoke.h"

#include <utility>

namespace armavox {
namespace {

constexpr double pinOutOfCapY = 220;
constexpr double pinTravel = 300;
constexpr double capDragThreshold = 75;
constexpr Duration knockSamplePeriod = 30ms;
constexpr Duration fuseTime = 5s;
constexpr Duration flightTime = 300ms; ///< of any part, away or home
/// The delay train spits its smoke out of the vent at once, as thick as it will come, and keeps it coming until the
/// burst.
constexpr Duration fuseCatches = 150ms;
constexpr Duration fuseSmokeFrame = 50ms;

constexpr double primerPuffScale = 0.43;

/// The primer's flash, puffed out of the fuse's vent as the cap is struck; the delay train then smokes on.
const ChamberSmoke primerPuff{
    .at = {128, -40},
    .size = {.scaleX = primerPuffScale, .scaleY = primerPuffScale},
    .driftX = {-30, 40},
    .driftY = {-260, -160},
    .alpha = 1,
    .driftTime = 1600ms,
};

} // namespace

type97Grenade_All::type97Grenade_All(WeaponHost& host)
    : StageGun(host, "type97Grenade_All", {.enableCameraFlash = true}), pin(*this, "mc_Pin"), cap(*this, "mc_Cap"),
      explosion((*this)["mc_Explosion"]), body_((*this)["mc_Body"]), stem_((*this)["mc_Stem"]),
      rope_(pin.front["mc_Rope"]), pinArea_((*this)["mc_hitbox_Pin"]), capArea_((*this)["mc_hitbox_Cap"]),
      stemRest_(stem_.position()), knock_(
                                       *this, [this] { blowUpGrenade(); }, knockSamplePeriod),
      fuseSmoke_((*this)["mc_FuseSmoke"]), fuseBurning_(scope.inner()), reassembly_(scope.inner()) {
    fuseSmoke_.stop();
    fuseSmoke_.setInput(false);
    putOutFuse();
    expectChamberSmoke(*this, primerPuffScale);
    listenToPin();
    listenToCap();
    explosion.whenReaching("last", scope, [this] { resetChargeAndDetonator(); });
}

void type97Grenade_All::killAllEventMonitors() {
    lastSound_.stop();
    sizzle_.stop();
    StageGun::killAllEventMonitors();
}

void type97Grenade_All::report(Readout& readout) const {
    readout.flag("pinIsIn", pinIsIn_);
    readout.flag("grenadeActivated", grenadeActivated_);
    readout.flag("hasReset", hasReset_);
    StageGun::report(readout);
}

void type97Grenade_All::listenToPin() {
    pinArea_.on(Touch::begin | Touch::move, scope, [this](const TouchEvent& touch) { fl_DragPinBegin(touch); });
    pinArea_.on(Touch::begin, scope, [this] { fl_DragPinBeginSound(); });
    pinArea_.on(Touch::end | Touch::out, scope, [this] { fl_DragPinEnd(); });
    on(Touch::end, scope, [this] { scope.tween(rope_, 500ms, {.rotation = 0}); });
}

void type97Grenade_All::fl_DragPinBegin(const TouchEvent& touch) {
    if (reassembling_)
        finishReassembly();
    followPin();
    capArea_.hide();
    surroundings.fingers.startDrag(pin.front, touch.id, Rect{pin.rest.x, pin.rest.y, 0, pinTravel});
}

void type97Grenade_All::fl_DragPinBeginSound() {
    lastSound_.stop();
    lastSound_ = pinGrabSound_.play();
    scope.tween(rope_, 500ms, {.rotation = -60});
}

void type97Grenade_All::fl_DragPinEnd() {
    // The move that takes a finger off the pin has still carried the pin along.
    if (pin.front.y() != pin.rear.y())
        followPin();
    surroundings.fingers.stopDrag(pin.front);
    capArea_.setVisible(!pinIsIn_ && !grenadeActivated_);
}

void type97Grenade_All::followPin() {
    pin.rear.setY(pin.front.y());
    const bool wasIn = std::exchange(pinIsIn_, pin.front.y() < pinOutOfCapY);
    pinIsIn_ ? knock_.rest() : knock_.watch();
    if (pinIsIn_ != wasIn)
        lastSound_ = (pinIsIn_ ? pinInSound_ : pinOutSound_).play();
}

void type97Grenade_All::listenToCap() {
    capArea_.on(Touch::begin, scope, [this](const TouchEvent& touch) { initialCapFingerX_ = touch.local.x; });
    capArea_.on(Touch::move, scope, [this](const TouchEvent& touch) { fl_BeginCapMove(touch); });
    capArea_.on(Touch::end | Touch::rollOut, scope, [this] { initialCapFingerX_.reset(); });
}

void type97Grenade_All::fl_BeginCapMove(const TouchEvent& touch) {
    if (initialCapFingerX_ && touch.local.x <= *initialCapFingerX_ - capDragThreshold)
        blowUpGrenade();
}

void type97Grenade_All::blowUpGrenade() {
    grenadeActivated_ = true;
    knock_.rest();
    surroundings.fingers.stopDrag(pin.front);
    initialCapFingerX_.reset();
    pinArea_.hide();
    capArea_.hide();

    lastSound_ = capSqueezeSound_.play();
    sizzle_ = grenadeSizzleSound_.play();
    releaseChamberSmoke(*this, primerPuff);
    lightFuse();
    scope.tween(cap, 100ms, {.x = cap.rest.x - 20}).then([this] {
        scope.tween(cap, 100ms, {.x = cap.rest.x + 10, .y = cap.rest.y + 8, .rotation = 1});
    });
    scope.tween(pin, flightTime, {.y = pin.rest.y + 500, .rotation = 30, .alpha = 0}).delay(200ms).then([this] {
        lastSound_ = pinPopOffSound_.play();
    });
    scope.after(fuseTime, [this] { animateExplosion(); });
}

void type97Grenade_All::lightFuse() {
    putOutFuse();
    fuseSmoke_.showFrame(1);
    fuseSmoke_.show();
    fuseBurning_.tween(fuseSmoke_, fuseCatches, {.alpha = 1});
    fuseBurning_.every(fuseSmokeFrame, [this] { fuseSmoke_.showFrame(fuseSmoke_.frame() % fuseSmoke_.frames() + 1); });
}

void type97Grenade_All::putOutFuse() {
    fuseBurning_.clear();
    fuseSmoke_.hide();
    fuseSmoke_.setAlpha(0);
}

void type97Grenade_All::animateExplosion() {
    sizzle_.stop();
    putOutFuse();
    hasReset_ = false;
    scope.tween(cap, flightTime, {.x = cap.rest.x + 700, .rotation = 270, .alpha = 0});
    scope.tween(body_, flightTime, {.rotation = -135, .alpha = 0});
    scope.tween(stem_, flightTime, {.x = stemRest_.x + 500, .y = stemRest_.y - 500, .rotation = 420, .alpha = 0});
    explosion.playFrom("first");
    explosion.show();
    lastSound_ = explosionSound_.play();
    if (options.enableCameraFlash)
        host.torch().turnOnFlash();
}

void type97Grenade_All::resetChargeAndDetonator() {
    explosion.showFrame("first");
    explosion.hide();
    if (options.enableCameraFlash)
        host.torch().turnOffFlash();

    pin.set({.x = pin.rest.x, .y = pin.rest.y + pinTravel, .rotation = 0});
    cap.set({.x = cap.rest.x + 300, .y = cap.rest.y, .rotation = 0});
    stem_.set({.x = stemRest_.x, .y = stemRest_.y, .rotation = 0});
    body_.setRotation(0);
    pinArea_.show();
    grenadeActivated_ = false;
    pinIsIn_ = true;
    hasReset_ = reassembling_ = true;
    reassembly_.after(100ms, [this] { tweenInCharge(); });
}

void type97Grenade_All::tweenInCharge() {
    reassembly_.tween(body_, flightTime, {.alpha = 1});
    reassembly_.tween(stem_, flightTime, {.alpha = 1}).delay(100ms);
    reassembly_.tween(cap, flightTime, {.x = cap.rest.x, .alpha = 1}).delay(600ms);
    reassembly_.tween(pin, flightTime, {.y = pin.rest.y, .alpha = 1}).delay(900ms).then([this] {
        reassembling_ = false;
    });
    reassembly_.after(1s, [this] { lastSound_ = pinInSound_.play(); });
}

void type97Grenade_All::finishReassembly() {
    reassembly_.clear();
    reassembling_ = false;
    body_.setAlpha(1);
    stem_.setAlpha(1);
    cap.set({.x = cap.rest.x, .alpha = 1});
    pin.set({.y = pin.rest.y, .alpha = 1});
}

} // namespace armavox
