#include "weapons/common/panel/AccessoryPanel.h"

namespace armavox {
namespace {

// Stored accessories are fitted at once, and their toggles run again silently, so that what they do to the gun outlasts
// its own set-up.
constexpr Duration togglesRunAgain = 100ms;
constexpr Duration setUpEnds = 120ms;

} // namespace

AccessoryPanel::AccessoryPanel(StageGun& gun, const PanelDescription& description)
    : Clip(gun.surroundings.art.symbol(description.symbol)), gun(gun), scope(gun.scope.inner()),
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
        scope.after(togglesRunAgain, [&accessory] { accessory->toggleAgain(); });
    }
    scope.after(setUpEnds, [this] { initialSetUp_ = false; });
}

} // namespace armavox
