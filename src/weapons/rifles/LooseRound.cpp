#include "weapons/rifles/LooseRound.h"

namespace armavox {
namespace {

/// Long enough that a bolt merely being cycled shows no round.
constexpr Duration firstOfferDelay = 500ms;

} // namespace

LooseRound::LooseRound(StageGun& gun, const Chamber& chamber)
    : gun_(gun), round_(gun["mc_Ind_Round"]), indRoundVisibleY_(round_.y()), indRoundStagingY_(round_.y() - 100),
      loadedY_(chamber.chamberBulletY), soloRoundIn_(gun.sound("kar98k_Solo_Round_In")),
      indRoundSpawnDelay_(firstOfferDelay) {
    resetIndRound();
    round_.on(Touch::begin, gun.scope, [this] { fl_LoadInSingleRound(); });
}

void LooseRound::offer() {
    if (!isHidden())
        return;
    state_ = State::offered;
    round_.show();
    round_.setInput(true);
    gun_.scope.tween(round_, 500ms, {.y = indRoundVisibleY_, .alpha = 0.5}).delay(indRoundSpawnDelay_);
}

void LooseRound::withdraw() {
    if (state_ != State::offered)
        return;
    // A fading round must not take the finger from the handle.
    round_.setInput(false);
    leaveFor({.y = indRoundStagingY_, .alpha = 0}, firstOfferDelay);
}

void LooseRound::fl_LoadInSingleRound() {
    if (state_ != State::offered)
        return;
    soloRoundIn_.play();
    gun_.addRounds(1);
    leaveFor({.y = loadedY_, .alpha = 1}, 0ms);
}

void LooseRound::leaveFor(const Targets& place, Duration nextOfferDelay) {
    state_ = State::leaving;
    gun_.scope.tween(round_, 200ms, place).then([this, nextOfferDelay] {
        resetIndRound();
        indRoundSpawnDelay_ = nextOfferDelay;
        putAway();
        indRoundSpawnDelay_ = firstOfferDelay;
    });
}

void LooseRound::resetIndRound() {
    state_ = State::hidden;
    round_.hide();
    round_.set({.y = indRoundStagingY_, .alpha = 0});
}

} // namespace armavox
