#include "weapons/pistols/webley/StarEjector.h"

namespace armavox {
namespace {

constexpr SprungSheet star{.part = "mc_Barrel.mc_Ejector", .travel = -50, .push = 100ms, .back = 100ms};
constexpr Duration riseTime = 200ms;
constexpr Duration delayForSpin = 50ms;
constexpr Duration fallTime = 600ms;
constexpr int fallSpins = 3;

} // namespace

StarEjector::StarEjector(StageGun& gun, SixChambers& chambers)
    : gun_(gun), chambers_(chambers), barrel_(gun["mc_Barrel"]), star_(gun, star),
      thrownSymbol_(gun.effectArt("Webley_Ejected_Rounds")), ejectorSound_(gun.sound("webley_Ejector")),
      shellsEjectSound_(gun.sound("webley_Shells_Eject")),
      shellBounceSingleSound_(gun.sound("NineMM_SingleShell_Bounce")),
      shellBounceGroupSound_(gun.sound("NineMM_GroupShells_Bounce")) {}

void StarEjector::ejectShells() {
    if (chambers_.loadedCount() > 0)
        animateEjectedRounds();
    star_.push();
    ejectorSound_.play();
    chambers_.resetRounds();
}

void StarEjector::animateEjectedRounds() {
    shellsEjectSound_.play();
    ejectedRoundsAnimating_ = true;
    Clip& thrown = gun_.addEffect(thrownSymbol_, Depth::bottom());
    thrown.set({.x = barrel_.x(), .y = barrel_.y(), .rotation = barrel_.rotation()});
    for (const SixChambers::Chamber& chamber : chambers_.all()) {
        Clip& round = thrown[chamber.side.name()];
        round.setVisible(chamber.isLoaded);
        round.set({.y = chamber.side.y(), .alpha = chamber.side.alpha()});
        round.showFrame(chamber.side.frame());
        rise(round);
    }
    gun_.scope.after(riseTime + fallTime, [this, &thrown, number = chambers_.loadedCount()] { land(thrown, number); });
}

// The throw is turned with the open barrel, so its x runs down the screen and its y back towards the shooter.
void StarEjector::rise(Clip& round) {
    Random& random = gun_.surroundings.random;
    const double distance = random.between(-800, -500);
    const double height = random.between(0, 100);
    const double spin = random.between(-220, 30);

    gun_.scope.tween(round, riseTime - delayForSpin, {.y = round.y() + height, .rotation = spin})
        .delay(delayForSpin)
        .ease(Ease::linear);
    gun_.scope.tween(round, riseTime, {.x = distance, .alpha = 0.5})
        .ease(Ease::sineOut)
        .then([this, &round, landingY = 900 + round.y() - 4 * height, spin] { fall(round, landingY, spin); });
}

void StarEjector::fall(Clip& round, double landingY, double spin) {
    Scope& scope = gun_.scope;
    scope.tween(round, fallTime, {.y = landingY, .alpha = 0}).ease(Ease::sineOut);
    scope.tween(round, fallTime, {.rotation = round.rotation() + fallSpins * spin}).ease(Ease::linear);
    scope.tween(round, fallTime, {.x = 1000}).ease(Ease::sineIn);
    scope.after(fallTime / 2, [&scope, &round, landingY] {
        scope.tween(round, fallTime / 2, {.y = landingY + 500, .alpha = 0}).ease(Ease::sineOut);
    });
}

void StarEjector::land(Clip& thrown, int numberOfShells) {
    thrown.remove();
    (numberOfShells == 1 ? shellBounceSingleSound_ : shellBounceGroupSound_).play();
    ejectedRoundsAnimating_ = false;
    landed();
}

} // namespace armavox
