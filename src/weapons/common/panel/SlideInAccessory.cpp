#include "weapons/common/panel/SlideInAccessory.h"

#include "weapons/common/panel/AccessoryPanel.h"

namespace armavox {

SlideInAccessory::SlideInAccessory(AccessoryPanel& panel, const AccessoryNames& names, const SlideIn& slideIn)
    : Accessory(panel, names), waitsAt_(slideIn.waitsAt), opening_(slideIn.opening) {
    for (const std::string_view name : slideIn.parts)
        parts_.push_back({&panel.gun[name], panel.gun[name].position()});
    for (const auto& [name, waitsAt] : slideIn.companions)
        parts_.push_back({&panel.gun[name], panel.gun[name].position(), waitsAt});
    const bool screws = slideIn.fixing == SlideIn::Fixing::screws;
    onSound_ = panel.gun.sound(screws ? "accys_Sound_Silencer_Screw_On" : "accys_Sound_Accy_Slide_On");
    offSound_ = panel.gun.sound(screws ? "accys_Sound_Silencer_Screw_Off" : "accys_Sound_Accy_Slide_Off");
}

void SlideInAccessory::setUp() {
    place(equiped() ? 1 : 0);
    Accessory::setUp();
}

void SlideInAccessory::toggleAgain() {
    if (opening_ == SlideIn::Opening::slidesInPlace)
        Accessory::toggleAgain();
}

void SlideInAccessory::shiftSeat(Point offset) {
    seatOffset_ = offset;
    place(progress_);
}

void SlideInAccessory::toggle() {
    if (!panel.initialSetUp())
        (equiped() ? onSound_ : offSound_).play();
    animating_ = true;
    place(progress_);
    panel.scope.tween(slide_, 1s, {.alpha = equiped() ? 1 : 0})
        .ease(equiped() ? Ease::circOut : Ease::circIn)
        .then([this] { stopActivity(); });
}

void SlideInAccessory::stopActivity() {
    animating_ = false;
    arrive();
}

void SlideInAccessory::place(double progress) {
    progress_ = progress;
    for (const auto& [clip, seat, waitsAt] : parts_) {
        clip->setPosition(seat + seatOffset_ + waitsAt.value_or(waitsAt_) * (1 - progress));
        clip->setAlpha(progress);
        clip->setVisible(equiped() || progress > 0);
    }
}

} // namespace armavox
