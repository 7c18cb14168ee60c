#include "weapons/submachine_guns/ppsh41/SlidingSelector.h"

namespace armavox {
namespace {

constexpr double travel = 22;

} // namespace

SlidingSelector::SlidingSelector(StageGun& gun, const SelectorSheet& sheet)
    : RollOverSelector(gun, sheet), fireSelectorInitialX_(lever.x()) {
    armed.listen(gun.scope, [this] { boxOf(FiringMode::semi).setInput(true); });
}

double SlidingSelector::xFor(FiringMode mode) const {
    return fireSelectorInitialX_ + (mode == FiringMode::automatic ? travel : 0);
}

void SlidingSelector::throwTo(const SelectorPosition& position) {
    gun_.scope.tween(lever, position.time, {.x = xFor(position.mode)}).then([this] { arrive(); });
}

void SlidingSelector::arrive() {
    if (!gun_.onSafe())
        gun_.firingMode = mode();
    // The rear box lies next to the trigger, so on automatic it waits for a finger on the front one.
    boxOf(FiringMode::semi).setInput(mode() == FiringMode::semi);
}

} // namespace armavox
