#include "support/AppTest.h"

#include <string>

namespace armavox {
namespace {

constexpr auto jamsOn = "1", jamsOff = "2";

/// On its stage, with a full magazine in, the chamber empty and the safety off.
class M1911 : public AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        enter(jamsOff);
    }

    void enter(const std::string& jams) {
        run("store simulateJamsM1911Data " + jams);
        run(R"(launch
               show weapon12
               wait 1.5
               tap gun.mc_hitbox_Reload
               await gun.bulletCount 7)");
        slideSafety("Safe", "Semi");
    }

    void slideSafety(const std::string& from, const std::string& to) {
        run("down thumb gun.mc_hitbox_" + from + "\nmove thumb gun.mc_hitbox_" + to + "\nup thumb\nwait 0.2");
    }

    void drawSlide(int distance) {
        run("down hand gun.mc_ChargingHandle 0.5 0.5\nmove hand -" + std::to_string(distance) + " 0 0.3");
    }

    void rack(int distance = 320) {
        drawSlide(distance);
        run("up hand\nwait 0.5");
    }

    void fireToEmpty() {
        rack();
        run(R"(repeat 7
                   tap gun.mc_hitbox_Trigger
                   wait 0.4
               end
               expect gun.boltReleaseEngaged true)");
    }
};

TEST_F(M1911, TheSlideCocksTheHammerFromFortyUnitsBack) {
    rack(39);
    run("expect gun.isCocked false");
    rack(41);
    run(R"(expect gun.isCocked true
           expect gun.ready false)");
}

TEST_F(M1911, OnlyClicksUntilTheHammerIsCocked) {
    rack();
    run(R"(tap gun.mc_hitbox_CockingHandle
           wait 0.3
           tap gun.mc_hitbox_Trigger
           wait 0.3
           expect plays.m1911_Fire 0
           expect plays.m1911_Dry_Fire 1
           tap gun.mc_hitbox_CockingHandle
           wait 0.3
           tap gun.mc_hitbox_Trigger
           expect plays.m1911_Fire 1)");
}

TEST_F(M1911, TheSafetyHoldsSlideHammerAndTriggerAsTheyAre) {
    rack();
    slideSafety("Semi", "Safe");
    drawSlide(100);
    run(R"(expect gun.mc_ChargingHandle.x 110.5
           up hand
           tap gun.mc_hitbox_CockingHandle
           down finger gun.mc_hitbox_Trigger
           wait 0.3
           expect gun.mc_Trigger.x -56
           expect gun.mc_CockingHandle.rotation -69
           expect gun.isCocked true
           expect plays.m1911_Hammer_DeCock 1
           expect plays.m1911_Fire 0)");
}

TEST_F(M1911, AJamRefusesTriggerAndSafetyUntilTheCaseIsRackedOut) {
    run("close");
    enter(jamsOn);
    rack();
    run(R"(jam
           tap gun.mc_hitbox_Trigger
           wait 0.4
           tap gun.mc_hitbox_Trigger
           expect plays.m1911_Fire 1
           expect gun.mc_ChargingHandle.x -29.5
           expect gun.mc_ChamberRound.rotation 10
           expect gun.bulletCount 7)");
    slideSafety("Semi", "Safe");
    run("expect gun.firingMode semi");
    rack(175);
    run(R"(expect gun.rifleIsJammed false
           expect gun.bulletCount 6
           expect gun.ready true)");
}

TEST_F(M1911, AnEmptyMagazineCatchesOnlyASlideLetGoWellBehindTheStop) {
    fireToEmpty();
    run(R"(down hand gun.mc_ChargingHandle 0.5 0.5
           move hand 100 0
           expect gun.mc_ChargingHandle.x -146
           up hand
           tap gun.mc_hitbox_BoltRelease
           wait 0.3)");
    rack(262);
    run("expect gun.mc_ChargingHandle.x 110.5");
    rack(270);
    run(R"(expect gun.mc_ChargingHandle.x -146
           expect gun.boltReleaseEngaged true)");
}

TEST_F(M1911, TheSlideRunsHomeIfTheEmptyMagazineDropsClearBeforeItIsCaught) {
    fireToEmpty();
    drawSlide(50);
    run(R"(tap gun.mc_hitbox_Reload
           wait 0.3
           expect gun.magazineInGun true
           up hand
           wait 0.5
           expect gun.mc_ChargingHandle.x 110.5)");
}

TEST_F(M1911, ASlideLockedByHandIsFreedByDrawingItBack) {
    drawSlide(300);
    run(R"(down thumb gun.mc_hitbox_BoltRelease
           move hand -40 0
           expect gun.mc_ChargingHandle.x -146
           up hand
           up thumb
           wait 0.3
           expect gun.boltReleaseEngaged true)");
    rack(30);
    run(R"(expect gun.ready true
           expect gun.bulletCount 7)");
}

TEST_F(M1911, ClosesAfterTheLastRoundWhenTheMagazineIsOut) {
    rack();
    run(R"(tap gun.mc_hitbox_Reload
           await gun.magazineInGun false
           expect gun.bulletCount 1
           tap gun.mc_hitbox_Trigger
           wait 0.3
           expect gun.bulletCount 0
           expect gun.mc_ChargingHandle.x 110.5)");
}

} // namespace
} // namespace armavox
