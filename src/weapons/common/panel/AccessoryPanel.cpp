#include "weapons/common/panel/AccessoryPanel.h"

namespace armavox {

AccessoryPanel::AccessoryPanel(StageGun& gun, const PanelDescription& description)
    : Clip(gun.runtime.art.symbol(description.symbol)), gun(gun), scope(gun.scope.inner()),
      keySuffix_(description.keySuffix) {
    setName(std::string(description.name));
    setY(description.y);
    setTakesInput(false);
    description.equip(gun, *this);
}

std::string AccessoryPanel::keyOf(std::string_view accessory) const {
    return std::string(accessory).append("Equiped").append(keySuffix_).append("Data");
}

void AccessoryPanel::setUp() {
    for (const auto& accessory : accessories_) {
        accessory->setUp();
        scope.after(100ms, [&accessory] { accessory->toggleAgain(); });
    }
    scope.after(120ms, [this] { initialSetUp_ = false; });
}

} // namespace armavox
