#include "weapons/common/effects/ShellEjector.h"

namespace armavox {
namespace {

constexpr Duration spinDelay = 10ms;

} // namespace

ShellEjector::ShellEjector(StageGun& gun, const Clip& chamberRound, const Ejection& ejection)
    : gun_(gun), sheet_(ejection), roundSymbol_(gun.effectArt(ejection.round)), port_(chamberRound.position()),
      roundHeight_(chamberRound.height()), tail_(gun, ejection.tail), bounce_(gun) {
    expectChamberSmoke(gun);
}

void ShellEjector::eject(int frame, bool smoking) {
    Clip& shell = gun_.addEffect(roundSymbol_, sheet_.depth);
    shell.showFrame(frame);
    shell.setHeight(roundHeight_);
    shell.setScaleX(shell.scaleY());
    if (sheet_.downwards)
        letFall(gun_, shell, *sheet_.downwards).then([this, &shell] { bounce_.land(shell); });
    else
        rise(shell, gun_.manualEject() ? sheet_.byHand : sheet_.fired);

    if (smoking) {
        tail_.follow(shell);
        releaseChamberSmoke(gun_, sheet_.chamberSmoke);
    }
}

void ShellEjector::rise(Clip& shell, const Throw& arc) {
    shell.setPosition(port_ + Point{sheet_.startAhead, -(sheet_.startAbove + arc.lift) * roundHeight_});
    Random& random = gun_.surroundings.random;
    const Point peak{random.within(arc.peakX), random.within(arc.peakY)};
    const double spin = random.within(arc.spin);
    const Duration time = seconds(inSeconds(arc.rise) * peak.y / arc.peakY.from);

    Scope& scope = gun_.scope;
    scope.tween(shell, time, {.y = peak.y, .alpha = 0.8}).ease(Ease::sineOut);
    scope.tween(shell, time - spinDelay, {.rotation = spin}).delay(spinDelay).ease(Ease::linear);
    scope.tween(shell, time, {.x = peak.x}).ease(Ease::linear).then([this, &shell, fallSpin = spin * arc.fallSpins] {
        tweenBulletDown(shell, shell.x() - port_.x, fallSpin);
    });
}

void ShellEjector::tweenBulletDown(Clip& shell, double onwardsX, double spin) {
    // Once clear of the port it falls on the near side, unless the gun throws to the far side.
    if (!sheet_.depth.part.empty())
        shell.bringToFront();
    const Targets tumble{.x = shell.x() + onwardsX, .rotation = shell.rotation() + spin};
    fallOutOfSight(gun_.scope, shell, sheet_.fall, tumble).then([this, &shell] { bounce_.land(shell); });
}

} // namespace armavox
