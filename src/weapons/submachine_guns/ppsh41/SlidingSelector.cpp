#include "weapons/submachine_guns/ppsh41/SlidingSelector.h"

namespace armavox {
namespace {

constexpr double travel = 22;

} // namespace

SlidingSelector::SlidingSelector(StageGun& gun, const SelectorSheet& sheet)
    : RollOverSelector(gun, sheet), fireSelectorInitialX_(lever.x()) {
    armed.listen(gun.scope, [this] { boxOf(FiringMode::semi).show(); });
    // Letting go of the handle or the trigger brings every box back.
    gun.surroundings.fingers.onStage(Touch::end | Touch::out, gun.scope, [this] {
        if (!isHeld())
            guardRearBox();
    });
}

double SlidingSelector::xFor(FiringMode mode) const {
    return fireSelectorInitialX_ + (mode == FiringMode::automatic ? travel : 0);
}

void SlidingSelector::throwTo(const SelectorPosition& position) {
    gun_.scope.tween(lever, position.time, {.x = xFor(position.mode)}).then([this] { arrive(); });
}

void SlidingSelector::arrive() {
    if (!gun_.onSafe())
        gun_.selectFiringMode(mode());
    guardRearBox();
}

void SlidingSelector::guardRearBox() {
    boxOf(FiringMode::semi).setVisible(mode() == FiringMode::semi && boxOf(FiringMode::automatic).visible());
}

} // namespace armavox
