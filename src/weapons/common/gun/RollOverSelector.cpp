#include "weapons/common/gun/RollOverSelector.h"

#include <algorithm>
#include <stdexcept>

namespace armavox {

RollOverSelector::RollOverSelector(StageGun& gun, const SelectorSheet& sheet)
    : lever(gun[sheet.lever]), gun_(gun), positions_(sheet.positions),
      fireSelectSound_(gun.sound(sheet.fireSelectSound)) {
    lever.setInput(false);
    for (const SelectorPosition& position : positions_) {
        Clip& box = gun[position.hitBox];
        box.on(Touch::begin, gun.scope, [this, &position] {
            touchBegainOnSelector_ = true;
            armed(position.mode);
        });
        box.on(Touch::over, gun.scope, [this, &position] { engage(position); });
    }
    // The finger may lift anywhere, on the gun or off it.
    gun.runtime.root.on(Touch::end, gun.scope, [this] { touchBegainOnSelector_ = false; });
}

Clip& RollOverSelector::boxOf(FiringMode mode) const {
    const auto found = std::ranges::find(positions_, mode, &SelectorPosition::mode);
    if (found == positions_.end())
        throw std::out_of_range(lever.path() + " has no such position");
    return gun_[found->hitBox];
}

void RollOverSelector::showBoxes(bool shown) {
    boxOf(FiringMode::safe).setVisible(shown);
    boxOf(FiringMode::semi).setVisible(shown);
}

void RollOverSelector::guardSafeBox() {
    Clip& box = boxOf(FiringMode::safe);
    armed.listen(gun_.scope, [&box] { box.show(); });
    gun_.on(Touch::end, gun_.scope, [this, &box] { box.setVisible(gun_.onSafe()); });
}

void RollOverSelector::engage(const SelectorPosition& position) {
    if (!touchBegainOnSelector_ || !allows(position.mode))
        return;
    const FiringMode before = gun_.firingMode;
    if (clicksAt(position.mode))
        fireSelectSound_.play();
    throwTo(position);
    selected(before);
}

void RollOverSelector::throwTo(const SelectorPosition& position) {
    gun_.scope.tween(lever, position.time, {.rotation = position.rotation});
    gun_.firingMode = position.mode;
}

} // namespace armavox
