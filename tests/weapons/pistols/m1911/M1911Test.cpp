#include "support/GunTest.h"

#include <string>

namespace armavox {
namespace {

constexpr auto jamsOn = "1", jamsOff = "2";

/// On its stage, with a full magazine in, the chamber empty and the safety off.
class M1911 : public GunTest {
protected:
    void SetUp() override { load(jamsOff); }

    void load(const std::string& jams) {
        run("store simulateJamsM1911Data " + jams);
        enter("weapon12");
        tapMagazineRelease();
        slide("gun.mc_hitbox_Safe", "gun.mc_hitbox_Semi");
    }

    void applySafety() { slide("gun.mc_hitbox_Semi", "gun.mc_hitbox_Safe"); }
    void rackSlide(int distance = 320) { rack("gun.mc_ChargingHandle 0.5 0.5", distance); }

    void drawSlide(int distance) {
        run("down hand gun.mc_ChargingHandle 0.5 0.5\nmove hand -" + std::to_string(distance) + " 0 0.3");
    }

    void fireToEmpty() {
        rackSlide();
        pullTrigger(7);
        run("expect gun.boltReleaseEngaged true");
    }
};

TEST_F(M1911, TheSlideCocksTheHammerFromFortyUnitsBack) {
    rackSlide(39);
    run("expect gun.isCocked false");
    rackSlide(41);
    run(R"(expect gun.isCocked true
           expect gun.ready false)");
}

TEST_F(M1911, OnlyClicksUntilTheHammerIsCocked) {
    rackSlide();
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
    rackSlide();
    applySafety();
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
    load(jamsOn);
    rackSlide();
    run(R"(jam
           tap gun.mc_hitbox_Trigger
           wait 0.4
           tap gun.mc_hitbox_Trigger
           expect plays.m1911_Fire 1
           expect gun.mc_ChargingHandle.x -29.5
           expect gun.mc_ChamberRound.rotation 10
           expect gun.bulletCount 7)");
    applySafety();
    run("expect gun.firingMode semi");
    rackSlide(175);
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
    rackSlide(262);
    run("expect gun.mc_ChargingHandle.x 110.5");
    rackSlide(270);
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
    rackSlide(30);
    run(R"(expect gun.ready true
           expect gun.bulletCount 7)");
}

TEST_F(M1911, ClosesAfterTheLastRoundWhenTheMagazineIsOut) {
    rackSlide();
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
