#include "weapons/rifles/bar/ChangeLever.h"

#include <array>
#include <cmath>

namespace armavox {
namespace {

constexpr std::array modes{FiringMode::safe, FiringMode::automatic, FiringMode::autoslow};
constexpr double fsDragThreshold = 25;

} // namespace

ChangeLever::ChangeLever(StageGun& gun)
    : lever(gun["mc_FireSelector"]), hitBox(gun["mc_hitbox_Fire_Selector"]), gun_(gun),
      sound_(gun.sound("bar_Fire_Selector")) {
    hitBox.on(Touch::begin, gun.scope,
              [this](const TouchEvent& touch) { initialFSX_ = hitBox.stageToLocal(touch.stage).x; });
    hitBox.on(Touch::move, gun.scope,
              [this](const TouchEvent& touch) { fl_BeginFSMove(hitBox.stageToLocal(touch.stage).x); });
    hitBox.on(Touch::end | Touch::rollOut, gun.scope, [this] { initialFSX_ = 0; });
}

void ChangeLever::fl_BeginFSMove(double fingerX) {
    const double travel = fingerX - initialFSX_;
    const int next = notch_ + (travel > 0 ? 1 : -1);
    if (std::abs(travel) < fsDragThreshold || next < 0 || next >= std::ssize(modes))
        return;
    notch_ = next;
    initialFSX_ = fingerX;
    gun_.selectFiringMode(modes[static_cast<std::size_t>(notch_)]);
    gun_.scope.tween(lever, turnTime, {.rotation = notch_ * degreesPerNotch});
    sound_.play();
}

} // namespace armavox
