#include "weapons/common/effects/StageRecoil.h"

namespace armavox {

void StageRecoil::kick(Action atPeak) {
    pushBack().then([this, atPeak = std::move(atPeak)] {
        forwardRecoil();
        atPeak();
    });
}

Tween& StageRecoil::pushBack() {
    const double recoilDirection = gun_.mirrored() ? -1 : 1;
    const double recoilDistance = gun_.width() / sheet.widthDivisor * recoilDirection;
    return gun_.scope.tween(*this, sheet.kick, {.x = -recoilDistance, .rotation = sheet.rotation * recoilDirection});
}

void StageRecoil::forwardRecoil() {
    gun_.scope.tween(*this, sheet.settle, {.x = 0, .rotation = 0});
}

double StageRecoil::get(Property property) const {
    return property == Property::x ? gun_.recoilOffset() : gun_.rotation();
}

void StageRecoil::set(Property property, double value) {
    if (property == Property::x)
        gun_.setRecoilOffset(value);
    else
        gun_.setRotation(value);
}

} // namespace armavox
