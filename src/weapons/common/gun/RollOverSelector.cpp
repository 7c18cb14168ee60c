#include "weapons/common/gun/RollOverSelector.h"

#include "platform/input/HitTest.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace armavox {
namespace {

/// In stage units; no box is narrower.
constexpr double probeStep = 6;

} // namespace

RollOverSelector::RollOverSelector(StageGun& gun, const SelectorSheet& sheet)
    : lever(gun[sheet.lever]), gun_(gun), positions_(sheet.positions),
      fireSelectSound_(gun.sound(sheet.fireSelectSound)), boxes_(sheet.boxes) {
    lever.setInput(false);
    for (const SelectorPosition& position : positions_) {
        Clip& box = gun[position.hitBox];
        box.on(Touch::begin, gun.scope, [this, &position](const TouchEvent& touch) {
            finger_ = Finger{touch.id, touch.stage};
            armed(position.mode);
        });
        box.on(Touch::over, gun.scope, [this, &position] { engage(position); });
    }
    gun.surroundings.fingers.onStage(Touch::move, gun.scope, [this](const TouchEvent& touch) { followFinger(touch); });
    // The finger may lift anywhere, on the gun or off it.
    gun.surroundings.fingers.onStage(Touch::end, gun.scope, [this] { finger_.reset(); });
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

const SelectorPosition* RollOverSelector::positionAt(Point stage) const {
    const Clip* target = &gun_.surroundings.fingers.topmostAt(stage);
    const auto found = std::ranges::find(positions_, target, [this](const auto& each) { return &gun_[each.hitBox]; });
    return found == positions_.end() ? nullptr : &*found;
}

/// A flick can clear a narrow box between two moves. The last box on its way has been rolled over all the same.
void RollOverSelector::followFinger(const TouchEvent& touch) {
    if (!finger_ || finger_->id != touch.id)
        return;
    const Point from = std::exchange(finger_->at, touch.stage);
    if (positionAt(touch.stage))
        return;
    const Point back = from - touch.stage;
    const int steps = static_cast<int>(std::hypot(back.x, back.y) / probeStep);
    const SelectorPosition* crossed = nullptr;
    for (int step = 1; step < steps && !crossed; ++step)
        crossed = positionAt(touch.stage + back * (static_cast<double>(step) / steps));
    if (crossed && crossed != positionAt(from))
        engage(*crossed);
}

void RollOverSelector::engage(const SelectorPosition& position) {
    if (!isHeld() || !allows(position.mode))
        return;
    const FiringMode before = gun_.firingMode();
    if (clicksAt(position.mode))
        fireSelectSound_.play();
    throwTo(position);
    if (boxes_ == SelectorSheet::Boxes::overlap)
        raiseBox(position.mode);
    selected(before);
}

void RollOverSelector::raiseBox(FiringMode mode) const {
    Clip& box = boxOf(mode);
    for (const SelectorPosition& other : positions_)
        box.setIndex(std::max(box.index(), boxOf(other.mode).index()));
}

void RollOverSelector::throwTo(const SelectorPosition& position) {
    gun_.scope.tween(lever, position.time, {.rotation = position.rotation});
    gun_.selectFiringMode(position.mode);
}

} // namespace armavox
