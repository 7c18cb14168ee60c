#include "weapons/submachine_guns/RecoilSpring.h"

namespace armavox {
namespace {

std::vector<Clip*> coilsOf(const Clip& gun, int count) {
    std::vector<Clip*> coils;
    for (int number = 1; number <= count; ++number)
        coils.push_back(&gun[(number < 10 ? "mc_spring0" : "mc_spring") + std::to_string(number)]);
    return coils;
}

} // namespace

RecoilSpring::RecoilSpring(Firearm& gun, int coils, OnSafe onSafe)
    : gun_(gun), springArray_(coilsOf(gun, coils)), onSafe_(onSafe), springMinX_(springArray_.front()->x()),
      springToChOffset_(gun.action.handle.x() - springArray_.back()->x()) {
    gun.action.running.listen(gun.scope,
                              [this](double handleX, Duration time) { gun_.scope.tween(*this, time, {.x = handleX}); });
    compressSpring();
}

void RecoilSpring::spreadTo(double handleX) {
    const double gap = gun_.onSafe() && onSafe_ == OnSafe::closesGap ? 0 : springToChOffset_;
    const double pitch = (handleX - gap - springMinX_) / static_cast<double>(springArray_.size());
    int number = 0;
    for (Clip* coil : springArray_)
        coil->setX(springMinX_ + pitch * ++number);
}

} // namespace armavox
