#pragma once

#include "weapons/common/stage/StageDescription.h"
#include "weapons/common/stage/StageSettings.h"
#include "widgets/ArrowPairAnimation.h"
#include "widgets/Choices.h"

namespace armavox {

/// A stage's two-tab menu. Its boxes change the settings it is given and show them; what follows is the stage's affair.
class SettingsMenu {
public:
    /// The rows of the weapon's tab.
    struct Rows {
        StageOptionSet offered;
        std::vector<OptionLabel> labels;
        bool performanceNote = false;
        bool hasTorch = true;
    };

    SettingsMenu(Clip& menu, Scope& owner, StageSettings& settings, Rows rows);

    /// Hides the rows that are not offered and closes the others up. Lessons use it on their copy of the menu.
    static void layOutRows(Clip& menu, const Rows& rows);

    void open();
    void close();
    /// Shows the settings in the boxes.
    void update();

    Clip& clip;
    /// The user has changed one of the settings.
    Signal<> switched;

private:
    void wireDisplayTab();
    void wireWeaponTab();
    void switchTabs(int activeTab);
    void blinkFlashRow();
    void onPress(Clip& control, Action change);

    Scope scope_;
    StageSettings& settings_;
    Rows rows_;
    Clip& displayTab_;
    Clip& weaponTab_;
    Clip& selectionArrow_;
    ArrowPairAnimation arrows_;
    OrientationRadios radios_;
};

} // namespace armavox
