#include "support/AppTest.h"

namespace armavox {
namespace {

using HomeHint = AppTest;

TEST_F(HomeHint, ShowsUntilTheGearIsUsedAndAgainAfterAResetOfWarnings) {
    run(R"(launch
           wait 0.9
           expect hint01Art.alpha 0
           wait 0.7
           expect hint01Art.alpha 1
           tap gear_Settings
           expect hint01Art.exists false
           expect settings_Menu_All_Home.visible true

           restart
           expect hint01Art.exists false
           key menu
           tap settings_Menu_All_Home.settings_tab_Options_01.settings_btn_ResetWarnings
           tap settings_Menu_All_Home.settings_btn_Save
           restart
           wait 1.6
           tap hint01Art
           expect store.hint01CheckedData true)");
}

TEST_F(HomeHint, APressOnTheSelectButtonOnlyHidesIt) {
    run(R"(launch
           wait 1.6
           down a homeSelectArmavox
           expect hint01Art.exists false
           restart
           expect hint01Art.exists true)");
}

} // namespace
} // namespace armavox
