#include "weapons/machine_guns/BrowningMechanism.h"

namespace armavox {
namespace {

constexpr double slack = 10; ///< about the round's placed x

} // namespace

Ejection browningEjection(std::string_view round, Point chamberSmokeAt) {
    return {
        .round = round,
        .downwards = Drop{.from = {-406, 15}, .endX = {-555, -223}, .endY = {800, 900}},
        .depth = Depth::bottom(),
        .chamberSmoke = {.at = chamberSmokeAt, .driftX = {100, 600}, .driftY = {-250, -100}, .depth = Depth::bottom()},
        .tail = {.firstDotWidth = 1, .depth = Depth::bottom()},
    };
}

BrowningMechanism::BrowningMechanism(WeaponHost& host, const BrowningSheet& sheet)
    : ClosedBoltMechanism(host, sheet.firearm, sheet.cycle),
      handle(*this, action, {.chargingHandleGrabSound = "ak_ChargingHandleGrab"}), feed(*this, sheet.feed) {
    firingMode = FiringMode::automatic;
    chamber.empty();
    handle.released.listen(scope, [this] { tweenChargingHandleClosed(); });
    on(Touch::end, scope, [this] { trigger.letForward(); });
}

std::optional<std::string> BrowningMechanism::field(std::string_view name) const {
    const auto ofFeed = feed.field(name);
    return ofFeed ? ofFeed : ClosedBoltMechanism::field(name);
}

void BrowningMechanism::monitorBoltActivity() {
    boltFollowsHandle();
    roundFollowsBolt();
    action.play(action.rackSoundDue());
}

void BrowningMechanism::boltFollowsHandle() {
    if (!triggerTouched && action.bolt.x() >= action.boltXFor(action.handle.x()))
        boltFollowChargingHandle_ = true;
    if (boltFollowChargingHandle_)
        action.boltFollowsHandle();
}

void BrowningMechanism::roundFollowsBolt() {
    chamber.follow(action.bolt);
    if (chamber.lead() > slack) {
        chamber.feed(100ms);
    } else if (chamber.lead() <= -slack) {
        const bool gripsNextRound = chamber.roundCanTweenUp || !feed.cover.isOpen();
        chamber.extract();
        chamber.roundCanTweenUp = gripsNextRound;
    }
    if (bulletCount == 0)
        chamber.hide();
}

Tween& BrowningMechanism::throwBoltAlone(double boltX, Duration time) {
    boltFollowChargingHandle_ = false;
    return scope.tween(action.bolt, time, {.x = boltX});
}

void BrowningMechanism::tweenChargingHandleClosed() {
    triggerTouched = false;
    action.runTo(action.chargingHandleClosed, 200ms).then([this] { action.shutOffTimer(); });
    action.startTimer();
    shot.torch.burstEnded(); // the hand has taken the bolt from any burst
}

void BrowningMechanism::fl_FireTheGun() {
    takeUpTrigger();
    chooseRecoil();
    cycleTheBolt();
    trigger.pull();
    trigger.click();
}

void BrowningMechanism::shutBolt() {
    ClosedBoltMechanism::shutBolt();
    if (bulletCount == 0) {
        action.boltLockForwardSound.play();
        shot.torch.turnOffFlashWithDelay();
    }
}

void BrowningMechanism::endOfCycle() {
    if (bulletCount > 0)
        ClosedBoltMechanism::endOfCycle();
    else
        action.shutOffTimer(); // the last shot's light lingers
}

} // namespace armavox
