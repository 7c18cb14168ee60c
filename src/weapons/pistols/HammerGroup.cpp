#include "weapons/pistols/HammerGroup.h"

namespace armavox {
namespace {

constexpr double slideCocksAt = 40;
constexpr double slideHomeWithin = 10;
constexpr Duration snap = 100ms;

} // namespace

HammerGroup::HammerGroup(Firearm& gun, const DoubleActionSheet& sheet)
    : hammer(gun, sheet.hammer), gun_(gun), sheet_(sheet), pendingFall_(gun.scope.inner()) {
    hammer.hitBox.on(Touch::begin, gun.scope, [this] { fl_CockandDecock(); });
}

void HammerGroup::pull(const Action& fire) {
    if (gun_.action.drawn() > slideHomeWithin)
        return;
    const auto fall = [this, fire] {
        fire();
        slamCockingHandle();
    };
    if (gun_.isCocked()) {
        fall();
    } else {
        hammer.cock(snap);
        pendingFall_.after(snap, fall);
    }
}

void HammerGroup::triggerReleased() {
    gun_.trigger.moveTo(gun_.isCocked() ? sheet_.triggerRestingBack : 0, snap);
}

void HammerGroup::cockedByShot() {
    pendingFall_.clear();
    gun_.cock();
}

void HammerGroup::followSlide() {
    if (gun_.action.drawn() >= slideCocksAt) {
        if (hammer.isDown() || gun_.triggerTouched()) {
            cockHandle();
            canBeDecocked_ = true;
        }
    } else if (gun_.onSafe() && gun_.isCocked() && canBeDecocked_) {
        decockHandle();
        canBeDecocked_ = false;
    }
}

void HammerGroup::decockHandle() {
    if (gun_.action.behindLock() >= 0)
        return;
    hammer.lower(hammer.swing);
    if (sheet_.decocker == DoubleActionSheet::Decocker::audible)
        hammer.decockingGunSound.play();
    if (!gun_.onSafe()) // on safe the trigger stays back until the safety comes off
        moveTrigger(0);
}

void HammerGroup::safetyApplied() {
    if (gun_.isCocked() || !hammer.isDown())
        decockHandle();
}

void HammerGroup::fl_CockandDecock() {
    gun_.actionMovesByHand();
    if (!gun_.isCocked()) {
        cockHandle();
        hammer.cockingGunSound.play();
    } else if (!gun_.onSafe()) {
        decockHandle();
        if (sheet_.decocker == DoubleActionSheet::Decocker::silent)
            hammer.decockingGunSound.play();
    }
}

void HammerGroup::cockHandle() {
    const bool refused = gun_.onSafe() && gun_.action.drawn() < slideCocksAt && !gun_.triggerTouched();
    hammer.cock(hammer.swing).then([this, refused, triggerLastRotation = gun_.trigger.travel()] {
        if (refused) {
            hammer.lower(hammer.swing);
            moveTrigger(triggerLastRotation);
        }
    });
    refused ? gun_.letDown() : gun_.cock();
    moveTrigger(sheet_.triggerRestingBack);
}

void HammerGroup::slamCockingHandle() {
    hammer.decockingGunSound.play();
    if (gun_.isCocked() && gun_.action.drawn() <= slideHomeWithin)
        hammer.lower(snap);
    if (gun_.action.drawn() != 0)
        gun_.cock();
}

void HammerGroup::moveTrigger(double travel) {
    if (!gun_.triggerTouched())
        gun_.trigger.moveTo(travel, hammer.swing);
}

} // namespace armavox
