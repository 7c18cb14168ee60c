#include "weapons/submachine_guns/thompson/ThompsonLevers.h"

namespace armavox {
namespace {

constexpr Duration turnTime = 300ms;
constexpr std::string_view leverSound = "Thompson_FireSelector";

const SelectorSheet selectorSheet{
    .lever = "mc_FireSelector2",
    .fireSelectSound = leverSound,
    .positions = {{FiringMode::semi, "mc_hitbox_Semi", 0, turnTime},
                  {FiringMode::automatic, "mc_hitbox_Auto", leverForward, turnTime}},
    .boxes = SelectorSheet::Boxes::overlap,
};

const SelectorSheet safetySheet{
    .fireSelectSound = leverSound,
    .positions = {{FiringMode::safe, "mc_hitbox_Safe", 0, turnTime},
                  {FiringMode::semi, "mc_hitbox_Fire", leverForward, turnTime}},
    .boxes = SelectorSheet::Boxes::overlap,
};

} // namespace

SelectorLever::SelectorLever(StageGun& gun) : RollOverSelector(gun, selectorSheet) {}

void SelectorLever::throwTo(const SelectorPosition& position) {
    gun_.scope.tween(lever, position.time, {.rotation = position.rotation}).then([this, mode = position.mode] {
        if (!gun_.onSafe())
            gun_.selectFiringMode(mode);
    });
}

SafetyLever::SafetyLever(StageGun& gun, const SelectorLever& selector)
    : RollOverSelector(gun, safetySheet), selector_(selector) {}

bool SafetyLever::clicksAt(FiringMode mode) const {
    return mode == FiringMode::safe ? !gun_.onSafe() : lever.rotation() != leverForward;
}

void SafetyLever::throwTo(const SelectorPosition& position) {
    if (position.mode == FiringMode::safe)
        return RollOverSelector::throwTo(position);
    switchToFire();
    // Once more when it has come round, since the selector may have been turning too.
    gun_.scope.tween(lever, position.time, {.rotation = position.rotation}).then([this] { switchToFire(); });
}

} // namespace armavox
