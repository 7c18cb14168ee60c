#pragma once

#include "weapons/common/panel/Accessory.h"

namespace armavox {

struct PanelDescription {
    std::string_view symbol;
    std::string_view name;      ///< of its instance on the stage
    std::string_view keySuffix; ///< of its accessories' keys
    double y = 426;
    /// Adds the weapon's accessories, and says what each does to the gun.
    std::function<void(StageGun&, AccessoryPanel&)> equip;
};

/// The buttons beside a gun that fit its accessories. Every choice is stored, and is there again on the next visit.
class AccessoryPanel final : public Clip {
public:
    AccessoryPanel(StageGun& gun, const PanelDescription& description);

    StageGun& gun;
    /// Ends with the gun's.
    Scope scope;

    /// Accessories are set up in the order in which they are offered.
    template <std::derived_from<Accessory> Kind, class Sheet>
    Kind& offer(const AccessoryNames& names, const Sheet& sheet) {
        accessories_.push_back(std::make_unique<Kind>(*this, names, sheet));
        return static_cast<Kind&>(*accessories_.back());
    }

    /// True for the stage's first moments, in which accessories move without sound.
    bool initialSetUp() const { return initialSetUp_; }
    std::string keyOf(std::string_view accessory) const;

private:
    void setUp() override;

    std::string_view keySuffix_;
    std::vector<std::unique_ptr<Accessory>> accessories_;
    bool initialSetUp_ = true;
};

} // namespace armavox
