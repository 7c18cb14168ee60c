#include "weapons/common/panel/MagazineSwapAccessory.h"

#include "weapons/common/panel/AccessoryPanel.h"

namespace armavox {

MagazineSwapAccessory::MagazineSwapAccessory(AccessoryPanel& panel, const AccessoryNames& names,
                                             const MagazineSwap& swap)
    : Accessory(panel, names), swap_(swap), accyShuffleSound_(panel.gun.sound("accys_Sound_Shuffle")) {
    changed.listen(panel.scope, [this] { setUpMagazines(); });
}

void MagazineSwapAccessory::setUpMagazines() {
    StageGun& gun = panel.gun;
    swap_.magazine.magazine.showFrame(equiped() ? "drum" : "stick");
    gun.magazineSize = equiped() ? swap_.drum : swap_.stick;
    if (!gun.options.unlimitedAmmo)
        gun.options.magazineCapacity = gun.magazineSize;
}

void MagazineSwapAccessory::toggleAndStore() {
    changing(equiped());
    toggle();
}

void MagazineSwapAccessory::toggle() {
    magazineAnimating_ = panel.gun.magazineInGun;
    if (panel.gun.magazineIsSeated())
        swap_.magazine.unloadMagazine();
    panel.scope.after(magazineAnimating_ ? 650ms : 100ms, [this] { setMagAnimatingFalse(); });
}

void MagazineSwapAccessory::setMagAnimatingFalse() {
    magazineAnimating_ = false;
    arrive();
    accyShuffleSound_.play();
    storeChoice();
    if (!panel.gun.magazineInGun && !panel.gun.options.autoReload)
        panel.scope.after(500ms, [this] { swap_.magazine.reloadMagazine(); }); // unless the user has been quicker
}

} // namespace armavox
