#include "weapons/common/gun/FlipPart.h"

#include <cmath>

namespace armavox {

FlipPart::FlipPart(StageGun& gun, const FlipSheet& sheet)
    : part(gun[sheet.part]), hitBox(gun[sheet.hitBox]), scope_(gun.scope), sheet_(sheet),
      sound_(gun.sound(sheet.sound)), restRotation_(part.rotation()) {
    hitBox.on(Touch::tap, scope_, [this] { flip(); });
}

bool FlipPart::isSwinging() const {
    return std::abs(part.rotation() - endRotation()) > sheet_.slack;
}

void FlipPart::flip() {
    if (isSwinging())
        return;
    flipped_ = !flipped_;
    sound_.play();
    scope_.tween(part, sheet_.time, {.rotation = endRotation()});
    flipping();
}

DrawnFlipPart::DrawnFlipPart(StageGun& gun, const DrawnFlipSheet& sheet)
    : part(gun[sheet.part]), hitBox(gun[sheet.hitBox]), sound_(gun.sound(sheet.sound)),
      sightIsUp_(sheet.starts == DrawnFlipSheet::Starts::up) {
    hitBox.on(Touch::tap, gun.scope, [this] { fl_FlipSightUpOrDown(); });
}

void DrawnFlipPart::fl_FlipSightUpOrDown() {
    sightIsUp_ = !sightIsUp_;
    sound_.play();
    part.playFrom(sightIsUp_ ? "flipUp" : "flipDown");
}

} // namespace armavox
