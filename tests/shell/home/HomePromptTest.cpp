#include "shell/home/HomePrompt.h"
#include "support/AppTest.h"

#include <map>

namespace armavox {
namespace {

using Prompts = AppTest;

TEST_F(Prompts, ComeOnTheirOwnVisitsUntilTheyAreAccepted) {
    run("launch");
    using Schedule = std::map<int, std::string_view>;
    const auto schedule = [this] {
        Schedule due;
        for (int visits = 0; visits < 200; ++visits) {
            if (const PromptSheet* prompt = promptDue(visits, app().store()))
                due[visits] = prompt->clip;
        }
        return due;
    };
    const auto rate = "rateAll", ostra = "crossPromoteOstraAll", pelta = "crossPromotePeltaAll";
    EXPECT_EQ(schedule(),
              (Schedule{{8, rate}, {15, ostra}, {20, pelta}, {25, rate}, {40, ostra}, {50, pelta}, {100, rate}}));
    app().store().write("hasRatedData", true);
    app().store().write("hasClickedOstraData", true);
    EXPECT_EQ(schedule(), (Schedule{{20, pelta}, {50, pelta}}));
}

TEST_F(Prompts, YesIsStoredAndOpensTheLinkAtOnce) {
    const std::array<std::string, 4> cases[] = {{"8", "rateAll", "hasRatedData", "rateLink"},
                                                {"15", "crossPromoteOstraAll", "hasClickedOstraData", "ostraLink"},
                                                {"20", "crossPromotePeltaAll", "hasClickedPeltaData", "peltaLink"}};
    for (const auto& [visits, prompt, key, link] : cases) {
        run("store visitCounter " + visits + "\nlaunch\nwait 1\ntap " + prompt + ".rateYes");
        EXPECT_EQ(value("link"), link);
        EXPECT_EQ(value("store." + key), "true");
        run(R"(wait 0.4
               expect homeBlackOut.alpha 0.7
               expect homeBlackOut.visible true
               wait 0.15
               expect homeBlackOut.visible false
               close)");
    }
}

TEST_F(Prompts, HoldBackTheAdsAndTheControlsUntilAnswered) {
    run(R"(device ads
           store visitCounter 7
           launch
           ad received
           ad preloaded)");
    app().ads().userVisitedGunPlayScreen = true;
    run(R"(show home
           wait 1.1
           expect banner hidden
           expect interstitial ready
           key menu
           tap at 980 52   # the gear
           expect settings_Menu_All_Home.visible false

           tap rateAll.rateLater
           wait 0.35
           expect rateAll.visible false
           expect banner shown
           expect store.hasRatedData absent
           expect link absent
           tap at 980 52
           expect settings_Menu_All_Home.visible true)");
    EXPECT_TRUE(app().ads().userVisitedGunPlayScreen);
}

} // namespace
} // namespace armavox
