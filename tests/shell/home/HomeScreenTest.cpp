#include "support/AppTest.h"

#include <gmock/gmock.h>

namespace armavox {
namespace {

using Home = AppTest;

TEST_F(Home, CountsItsEntriesAndDropsTheBeginnersCueAfterTheSixth) {
    run(R"(store visitCounter 5
           launch
           expect store.visitCounter 6
           expect homeSelectArmavox.beginnerCue.exists true
           restart
           expect store.visitCounter 7
           expect homeSelectArmavox.beginnerCue.exists false)");
}

TEST_F(Home, ADamagedVisitCounterNeverOverflows) {
    run(R"(store visitCounter 2147483647
           launch
           expect store.visitCounter > 0)");
}

TEST_F(Home, MakesRoomForTheBannerOnlyInTheEditionWithAds) {
    run(R"(launch
           wait 1.1
           expect homeBarRed02.y 484
           expect homeRate.frame 2
           expect homeRateType.visible false
           close
           device no-ads-edition
           launch
           wait 1.1
           expect homeBarRed02.y > 530
           expect homeRate.frame 1
           expect homeRateType.visible true
           expect homeRateType.alpha 1)");
}

TEST_F(Home, EachSocialButtonOpensItsOwnLink) {
    run(R"(launch
           wait 1
           tap homeFacebook
           tap homeTwitter
           tap homeRate)");
    EXPECT_THAT(device().requests().links, testing::ElementsAre("facebookLink", "twitterLink", "rateLink"));
}

TEST_F(Home, TheMusicSwitchIsRememberedAndStaysDimAfterTheIntro) {
    run(R"(launch
           wait 1.1
           tap sound_Settings
           wait 2.1
           expect music off
           expect sound_Settings.alpha 0.7
           restart
           wait 1.1
           expect sound_Settings.frame 2
           expect sound_Settings.alpha 0.7
           tap sound_Settings
           wait 1.1
           expect music on
           expect sound_Settings.frame 1
           expect sound_Settings.alpha 1)");
}

TEST_F(Home, TheFullScreenAdDoesNotLeaveTheScreenTurned) {
    run(R"(device ads
           store rotate180Data 2
           launch
           ad preloaded)");
    app().ads().userVisitedGunPlayScreen = true;
    run(R"(show home
           expect interstitial shown
           expect orientation 2)");
}

TEST_F(Home, IsLeftOnceAndOnTimeWhateverElseIsUnderWay) {
    // In the intro, as the ticker is about to turn its page, in a cross-fade, and under the settings menu.
    for (const std::string before : {"wait 0.3", "wait 4.4", "wait 5.2", "wait 1\nkey menu\nwait 0.6"}) {
        SCOPED_TRACE(before);
        run("launch\n" + before + "\ndown a homeSelectArmavox\nwait 0.02\nup a");
        const double tappedAt = number("time");
        clip("homeSelectArmavox").touched({.kind = Touch::tap});
        run("await screen weaponSelect");
        EXPECT_NEAR(number("time") - tappedAt, 0.4, 0.02);
        run("wait 12\nclose");
    }
    EXPECT_THAT(debugLines(), testing::Contains("entering weaponSelect").Times(4));
}

} // namespace
} // namespace armavox
