#include "support/AppTest.h"

#include <gmock/gmock.h>

namespace armavox {
namespace {

using testing::Contains;

class Ads : public AppTest {
protected:
    void SetUp() override {
        run(R"(store rotate180Data 2
               device ads
               launch)");
    }

    AdService& ads() { return app().ads(); }

    void offerAfterAWeaponVisit() {
        ads().userVisitedGunPlayScreen = true;
        ads().offerInterstitial();
    }
};

TEST_F(Ads, ABannerThatArrivesLateFollowsTheLastWish) {
    ads().bannerVisibilityOff();
    run(R"(expect calls.ads.setBannerVisible 0
           ad received
           expect banner hidden)");
    ads().bannerVisibilityOn();
    run(R"(expect banner shown
           ad received
           expect banner shown)");
}

TEST_F(Ads, AFailedBannerIsRequestedAgainAfterTenSecondsWhateverScreensComeAndGo) {
    run(R"(repeat 3
               ad failed
               wait 5
               show home
               wait 4.9
               expect banner none
               wait 0.1
               expect banner requested
           end
           expect calls.ads.requestBanner 4)");
}

TEST_F(Ads, ABannerThatCannotBeShownIsReplacedEvenIfItCannotBeDestroyed) {
    run(R"(fail ads.setBannerVisible
           fail ads.destroyBanner
           ad received
           wait 10
           expect calls.ads.requestBanner 2)");
    EXPECT_THAT(debugLines(), Contains("could not destroy ad:ads.destroyBanner failed"));
}

TEST_F(Ads, ABannerThatCannotBeHiddenIsKeptAndSoIsTheWish) {
    run(R"(ad received
           fail ads.setBannerVisible)");
    ads().bannerVisibilityOff();
    run(R"(expect calls.ads.destroyBanner 0
           mend ads.setBannerVisible
           ad received
           expect banner hidden)");
}

TEST_F(Ads, TheFullScreenAdIsOfferedOnceAWeaponVisitAndOnlyShownIfReady) {
    offerAfterAWeaponVisit();
    run("ad preloaded");
    ads().offerInterstitial();
    run("expect calls.ads.showInterstitial 0");
    offerAfterAWeaponVisit();
    run("expect interstitial shown");
}

TEST_F(Ads, TheFullScreenAdBorrowsMusicAndOrientationUntilItIsDismissed) {
    run("ad preloaded");
    offerAfterAWeaponVisit();
    run(R"(ad presented
           expect orientation 1
           expect music off

           ad dismissed
           expect orientation 2
           expect plays.homeMusicTheme 2
           expect interstitial requested)");
}

using NoAds = AppTest;

TEST_F(NoAds, TheEditionWithoutAdsNeverCallsTheClient) {
    run(R"(device ads no-ads-edition
           launch)");
    app().ads().bannerVisibilityOn();
    app().ads().userVisitedGunPlayScreen = true;
    app().ads().offerInterstitial();
    run(R"(expect calls.ads.initialise 0
           expect calls.ads.setBannerVisible 0
           expect banner none
           expect interstitial none)");
}

TEST_F(NoAds, ADeviceWithoutAClientSaysSoOnceAndKeepsTheVisitMark) {
    run("launch");
    app().ads().userVisitedGunPlayScreen = true;
    app().ads().offerInterstitial();
    EXPECT_TRUE(app().ads().userVisitedGunPlayScreen);
    EXPECT_THAT(debugLines(), Contains("AdMob won't work on this platform!").Times(1));
}

} // namespace
} // namespace armavox
