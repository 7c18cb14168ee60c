#include "weapons/common/gun/BipodClip.h"

namespace armavox {
namespace {

constexpr Duration swingTime = 800ms;
constexpr Duration telescopeTime = 700ms;
/// A little apart, so that both are seen.
constexpr double frontDeployed = -88;
constexpr double rearDeployed = -92;
constexpr double rearKick = -4;

} // namespace

BipodClip::BipodClip(StageGun& gun, const BipodSheet& sheet)
    : sheet(sheet), scope_(gun.scope), mount_(gun["acc_Bipod"]),
      sound_(gun.sound(sheet.sound)), front_{mount_["acc_Bipod_Leg_01"], frontDeployed, sheet.frontKick,
                                             sheet.telescoping ? sheet.telescoping->front : 1},
      rear_{gun["acc_Bipod_Behind.acc_Bipod_Leg_02"], rearDeployed, rearKick,
            sheet.telescoping ? sheet.telescoping->rear : 1} {
    for (Clip* picture : {&front_.clip, &rear_.clip, &mount_["acc_Sight_Base"]})
        picture->setTakesInput(false);
    mount_["hitbox_FlipUpSight"].on(Touch::begin, scope_, [this] { fl_FlipSightUpOrDown(); });
}

void BipodClip::fl_FlipSightUpOrDown() {
    if (rotationAnimating_)
        return;
    sightIsUp_ = !sightIsUp_;
    sound_.play();
    sightIsUp_ ? deploy() : fold();
}

void BipodClip::deploy() {
    rotationAnimating_ = true;
    swing(rear_);
    swing(front_).delay(sheet.frontLegWaits).then([this] { rotationAnimating_ = false; });
    if (sheet.frontLegWaits > Duration::zero())
        scope_.after(sheet.frontLegWaits, [this] { sound_.play(); });
}

void BipodClip::fold() {
    rotationAnimating_ = true;
    swing(rear_);
    swing(front_).then([this] { rotationAnimating_ = false; });
}

Tween& BipodClip::swing(const Leg& leg) {
    if (sheet.telescoping)
        scope_.tween(leg.clip["acc_Bipod_Leg"], telescopeTime, {.scaleX = sightIsUp_ ? leg.telescopesTo : 1});
    return scope_.tween(leg.clip, swingTime, {.rotation = sightIsUp_ ? leg.deployed : folded_})
        .ease(sightIsUp_ ? sheet.deploys : sheet.folds);
}

void BipodClip::foldForwards(bool forwards) {
    folded_ = forwards ? -180 : 0;
    if (sightIsUp_)
        return;
    if (rotationAnimating_)
        return fold(); // or they would end on the side that suited the other barrel
    for (const Leg& leg : {front_, rear_})
        leg.clip.setRotation(folded_);
}

void BipodClip::animateDeployedBipodStart() {
    if (!bearsGun() || rotationAnimating_)
        return;
    scope_.tween(rear_.clip, sheet.kick, {.rotation = rear_.deployed + rear_.kick});
    scope_.tween(front_.clip, sheet.kick, {.rotation = front_.deployed + front_.kick}).then([this] {
        animateDeployedBipodEnd();
    });
}

void BipodClip::animateDeployedBipodEnd() {
    for (const Leg& leg : {front_, rear_})
        scope_.tween(leg.clip, sheet.kickReturn, {.rotation = leg.deployed});
}

} // namespace armavox
