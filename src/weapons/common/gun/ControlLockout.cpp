#include "weapons/common/gun/ControlLockout.h"

#include <utility>

namespace armavox {
namespace {

std::vector<Clip*> boxesOf(const Clip& gun, const std::vector<std::string_view>& names) {
    std::vector<Clip*> boxes;
    for (const std::string_view name : names)
        boxes.push_back(&gun[name]);
    return boxes;
}

void setVisible(const std::vector<Clip*>& boxes, bool visible) {
    for (Clip* box : boxes)
        box->setVisible(visible);
}

} // namespace

ControlLockout::ControlLockout(StageGun& gun, Clip& handleBox, Clip& triggerBox, const LockoutSheet& sheet)
    : gun_(gun), handleBox_(handleBox), triggerBox_(triggerBox), others_(boxesOf(gun, sheet.others)),
      besideHandle_(boxesOf(gun, sheet.besideHandle)), handleRests_(sheet.handleRests), resting_(gun.scope.inner()) {
    handleBox.on(Touch::begin | Touch::move, gun.scope, [this] { handleHeld(true); });
    handleBox.on(Touch::end | Touch::out, gun.scope, [this] { handleHeld(false); });
    triggerBox.on(Touch::begin, gun.scope, [this] { triggerHeld(true); });
    triggerBox.on(Touch::end | Touch::out, gun.scope, [this] { triggerHeld(false); });
    for (Clip* lever : boxesOf(gun, sheet.levers))
        lever->on(Touch::begin, gun.scope, [this] { leverHeld(true); });
    gun.on(Touch::end, gun.scope, [this] { fl_endSelectorTouch(); });
    // A finger that has thrown a lever may lift anywhere, on the gun or off it.
    gun.surroundings.fingers.onStage(Touch::end, gun.scope, [this] { leverHeld(false); });
}

void ControlLockout::handleHeld(bool held) {
    triggerBox_.setVisible(!held);
    setVisible(others_, !held);
    setVisible(besideHandle_, !held);
}

void ControlLockout::triggerHeld(bool held) {
    resting_.clear();
    setVisible(others_, !held);
    if (held || handleRests_ == 0ms)
        handleBox_.setVisible(!held);
    else
        boltRests();
}

void ControlLockout::boltRests() {
    if (handleRests_ > 0ms)
        resting_.after(handleRests_, [this] {
            makeCHHitboxVisible();
            handleRested();
        });
}

void ControlLockout::leverHeld(bool held) {
    if (std::exchange(leverIsHeld_, held) != held)
        setVisible({&handleBox_, &triggerBox_, &gun_["mc_hitbox_Reload"]}, !held);
}

void ControlLockout::fl_endSelectorTouch() {
    handleHeld(false);
    if (handleRests_ == 0ms)
        makeCHHitboxVisible();
}

} // namespace armavox
