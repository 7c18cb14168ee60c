#include "weapons/common/panel/MagazineSwapAccessory.h"

#include "weapons/common/panel/AccessoryPanel.h"

#include <algorithm>

namespace armavox {
namespace {

constexpr Duration magazineDropsOut = 650ms; ///< before the other magazine appears in its place
constexpr Duration magazineChanges = 100ms;  ///< when none was in the gun
constexpr Duration reloadWaits = 500ms;

} // namespace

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
    magazineAnimating_ = panel.gun.magazineInGun();
    if (panel.gun.magazineIsSeated())
        swap_.magazine.unloadMagazine();
    panel.scope.after(magazineAnimating_ ? magazineDropsOut : magazineChanges, [this] { setMagAnimatingFalse(); });
}

void MagazineSwapAccessory::setMagAnimatingFalse() {
    const int heldBefore = panel.gun.magazineSize;
    magazineAnimating_ = false;
    arrive();
    refillSeatedMagazine(heldBefore);
    accyShuffleSound_.play();
    storeChoice();
    if (!panel.gun.magazineInGun() && !panel.gun.options.autoReload)
        panel.scope.after(reloadWaits, [this] { swap_.magazine.reloadMagazine(); }); // unless the user has been quicker
}

/// A magazine that seated while the swap waited (one on its way in, or back from a drop that the swap met) was filled
/// as the other kind. It now holds what the magazine that it has turned into holds.
void MagazineSwapAccessory::refillSeatedMagazine(int heldBefore) {
    StageGun& gun = panel.gun;
    if (gun.magazineIsSeated() && !gun.options.unlimitedAmmo)
        gun.addRounds(std::max(gun.magazineSize - heldBefore, -gun.bulletCount()));
}

} // namespace armavox
