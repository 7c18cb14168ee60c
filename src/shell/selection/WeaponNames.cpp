#include "shell/selection/WeaponNames.h"

#include "platform/store/SettingsStore.h"
#include "shell/WeaponCatalogue.h"

namespace armavox {

WeaponNames::WeaponNames(SettingsStore& store) : store_(store) {
    for (const CatalogueRow& weapon : WeaponCatalogue::rows())
        gunNameArray_.push_back(store.readText(weapon.nameKey(), weapon.defaultName));
}

void WeaponNames::saveGunNameData() {
    for (int page = 1; const CatalogueRow& weapon : WeaponCatalogue::rows())
        store_.write(weapon.nameKey(), of(page++));
    store_.flush();
}

} // namespace armavox
