#include "weapons/machine_guns/AmmoBox.h"

namespace armavox {

AmmoBox::AmmoBox(StageGun& gun)
    : clip(gun["mc_Ammo_Box"]), ammoBoxVisibleY(clip.y()), ammoBoxHiddenY(clip.y() + 800), scope_(gun.scope),
      lifting_(gun.scope.inner()), ammoBoxOpenSound_(gun.sound("m1919_Ammo_Open")),
      ammoBoxCloseSound_(gun.sound("m1919_Ammo_Close")) {
    clip.setInput(false);
    showLid("closed");
    hideAmmoBox();
}

void AmmoBox::slideIn(Action arrived) {
    clip.show();
    scope_.tween(clip, slideTime, {.y = ammoBoxVisibleY, .alpha = 1}).then(std::move(arrived));
}

void AmmoBox::slideOut() {
    scope_.tween(clip, slideTime, {.y = ammoBoxHiddenY, .alpha = 0}).then([this] { hideAmmoBox(); });
}

void AmmoBox::hideAmmoBox() {
    clip.hide();
    clip.setY(ammoBoxHiddenY);
}

void AmmoBox::openLid() {
    if (clip.label() != "closed")
        return;
    ammoBoxOpenSound_.play();
    liftLid();
}

void AmmoBox::shutAmmoBox() {
    if (clip.label() != "opened")
        return;
    ammoBoxCloseSound_.play();
    lifting_.clear();
    clip.playFrom("close");
}

void AmmoBox::liftLid() {
    if (clip.label() == "opened")
        return;
    showLid("open");
    slowlyOpenAmmoBoxLid();
}

void AmmoBox::showLid(std::string_view label) {
    lifting_.clear();
    clip.showFrame(label);
}

void AmmoBox::slowlyOpenAmmoBoxLid() {
    clip.nextFrame();
    if (clip.label() != "opened")
        lifting_.after(50ms, [this] { slowlyOpenAmmoBoxLid(); });
}

} // namespace armavox
