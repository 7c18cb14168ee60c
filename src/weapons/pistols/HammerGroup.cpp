#include "weapons/pistols/HammerGroup.h"

namespace armavox {
namespace {

constexpr double slideCocksAt = 40;
constexpr double slideHomeWithin = 10;
constexpr Duration snap = 100ms;

} // namespace

HammerGroup::HammerGroup(Firearm& gun, const HammerGroupSheet& sheet)
    : hammer(gun, sheet.hammer), gun_(gun), sheet_(sheet), pendingFall_(gun.scope.inner()) {
    hammer.hitBox.on(sheet.thumbedBy, gun.scope, [this] { fl_CockandDecock(); });
}

void HammerGroup::pull(const Action& fire) {
    const auto fall = [this, fire] {
        fire();
        slamCockingHandle();
    };
    if (singleAction()) // the trigger only lets the hammer go; whether a shot follows is the cycle's to say
        return fall();
    if (gun_.action.drawn() > slideHomeWithin)
        return;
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
        if (singleAction() || hammer.isDown() || gun_.triggerTouched()) {
            cockHandle();
            canBeDecocked_ = true;
        }
    } else if (gun_.onSafe() && gun_.isCocked() && canBeDecocked_) {
        decockHandle();
        canBeDecocked_ = false;
    }
}

void HammerGroup::decockHandle() {
    if (safetyHoldsHammer() || gun_.action.behindLock() >= 0)
        return;
    hammer.lower(hammer.swing);
    if (sheet_.decocker == HammerGroupSheet::Decocker::audible)
        hammer.decockingGunSound.play();
    if (!gun_.onSafe()) // on safe the trigger stays back until the safety comes off
        moveTrigger(0);
}

void HammerGroup::safetyApplied() {
    if (gun_.isCocked() || !hammer.isDown())
        decockHandle();
}

bool HammerGroup::thumbMayLower() const {
    // A single-action hammer is let down only over a closed slide, and sounds so even when its safety holds it.
    return singleAction() ? gun_.action.drawn() <= slideHomeWithin : !gun_.onSafe();
}

void HammerGroup::fl_CockandDecock() {
    if (!singleAction()) // the trigger, which rests on the hammer, follows the thumb
        gun_.actionMovesByHand();
    if (!gun_.isCocked()) {
        cockHandle();
        hammer.cockingGunSound.play();
    } else if (thumbMayLower()) {
        decockHandle();
        if (sheet_.decocker == HammerGroupSheet::Decocker::silent)
            hammer.decockingGunSound.play();
    }
}

void HammerGroup::cockHandle() {
    if (safetyHoldsHammer())
        return;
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

bool HammerGroup::fallIsSeen() const {
    // In quick fire a single-action hammer is still on its way back, or the trigger not yet forward, and the hammer is
    // not seen to fall.
    return !singleAction() || (gun_.trigger.travel() == 0 && hammer.clip.rotation() == hammer.cockedRotation);
}

void HammerGroup::slamCockingHandle() {
    if (sheet_.fall.heard)
        hammer.decockingGunSound.play();
    if (gun_.isCocked() && gun_.action.drawn() <= sheet_.fall.slideWithin && fallIsSeen())
        hammer.lower(sheet_.fall.time);
    if (gun_.action.drawn() != 0)
        gun_.cock();
}

void HammerGroup::moveTrigger(double travel) {
    if (!singleAction() && !gun_.triggerTouched())
        gun_.trigger.moveTo(travel, hammer.swing);
}

} // namespace armavox
