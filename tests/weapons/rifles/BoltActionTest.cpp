#include "support/StageTest.h"

#include <cstdlib>

namespace armavox {
namespace {

class BoltAction : public StageTest {
protected:
    void enter() {
        run(R"(launch
               show weapon03
               wait 1.5)");
    }

    void enterOffSafe() {
        enter();
        run(R"(tap gun.mc_hitbox_Safety
               wait 0.3)");
    }

    /// The finger "bolt" stays on the handle.
    void open() {
        run(R"(down bolt gun.mc_hitbox_Charging_Handle 0.6 0.75
               move bolt 0 -150
               move bolt -290 0)");
    }

    void close() {
        run(R"(move bolt 290 0
               move bolt 0 150
               up bolt)");
    }

    void swipeClip(int down) {
        run("down thumb gun.mc_Magazine_All\nmove thumb 0 " + std::to_string(down) + " 0.05\nup thumb");
    }

    void openAndSeatClip() {
        enterOffSafe();
        open();
        run("wait 0.6");
        swipeClip(30);
        run("await gun.stripperClip seated");
    }

    void openAndStripClip() {
        openAndSeatClip();
        swipeClip(30);
        run("await gun.stripperClip stripped");
    }
};

TEST_F(BoltAction, SafetyLocksHandleAndStriker) {
    enter();
    open();
    run(R"(up bolt
           tap gun.mc_hitbox_Trigger
           expect gun.mc_ChargingHandle.frame 1
           expect gun.mc_Bolt.x 393
           expect gun.isCocked true)");
}

TEST_F(BoltAction, SafetyTurnsOnlyFromRestAndWhileCocked) {
    enter();
    run(R"(tap gun.mc_hitbox_Safety
           tap gun.mc_hitbox_Safety
           wait 0.3
           expect gun.firingMode semi
           tap gun.mc_hitbox_Safety
           wait 0.3
           expect gun.mc_Bolt.mc_Safety.label safe
           expect gun.firingMode safe
           tap gun.mc_hitbox_Safety
           tap gun.mc_hitbox_Trigger
           wait 0.3
           tap gun.mc_hitbox_Safety
           expect gun.firingMode semi)");
}

TEST_F(BoltAction, HandleRunsOnlyWhenUpAndLocksOnlyAtTheFront) {
    enterOffSafe();
    run(R"(down 1 gun.mc_hitbox_Charging_Handle 0.6 0.75
           move 1 0 -30 0.05
           move 1 -100 0
           expect gun.mc_ChargingHandle.frame 4
           expect gun.mc_Bolt.x 393
           move 1 0 -100
           move 1 -150 0
           move 1 0 100
           up 1
           wait 1
           expect gun.mc_ChargingHandle.label boltHandleUp
           expect gun.mc_Bolt.x 243 0.01)");
}

TEST_F(BoltAction, OneBriskArcOpensItAndTheSameArcBackLocksIt) {
    enterOffSafe();
    run(R"(down 1 gun.mc_hitbox_Charging_Handle 0.6 0.75
           move 1 -40 -85 0.01                         # over the safety
           move 1 -80 -70 0.01
           move 1 -90 -30 0.01
           move 1 -80 0 0.01
           expect gun.stripperClip offered
           move 1 120 10 0.01
           move 1 120 50 0.01
           move 1 50 120 0.01
           up 1
           expect gun.mc_ChargingHandle.label boltHandleDown
           expect gun.mc_Bolt.x 393
           expect plays.m4_ChargingHandle_Release 1)");
}

TEST_F(BoltAction, FingerThatSagsAsItStartsBackDoesNotLockTheBolt) {
    enterOffSafe();
    run(R"(down 1 gun.mc_hitbox_Charging_Handle 0.6 0.75
           move 1 0 -150
           move 1 -290 120 1
           expect gun.stripperClip offered)");
}

TEST_F(BoltAction, CockingPieceStaysAtFullCockHoweverFastTheBoltCloses) {
    enterOffSafe();
    run(R"(tap gun.mc_hitbox_Trigger
           expect gun.mc_Loaded_Ind.x 393)");
    open();
    run(R"(expect gun.mc_Loaded_Ind.x 107
           move bolt 290 0 0.01
           wait 0.1
           expect gun.mc_Loaded_Ind.x 365)");
}

TEST_F(BoltAction, FiresOnlyWithTheHandleDown) {
    openAndStripClip();
    run(R"(move bolt 290 0
           up bolt
           wait 0.3
           tap gun.mc_hitbox_Trigger
           expect gun.ready false
           expect gun.isCocked true
           expect plays.kar98k_Fire 0)");
}

TEST_F(BoltAction, OneSwipeDoesOneThingAndUpwardOnesUndoIt) {
    enterOffSafe();
    open();
    run(R"(wait 0.6
           down thumb gun.mc_Magazine_All 0.4 0.27
           move thumb 0 160 1
           up thumb
           expect gun.stripperClip seated)");
    swipeClip(-30);
    run(R"(expect gun.stripperClip offered
           wait 0.6)");
    for (const int down : {30, 30, -30}) {
        swipeClip(down);
        run("wait 0.4");
    }
    run(R"(expect gun.bulletCount 5
           expect plays.kar98k_SC_Out 1
           expect gun.stripperClip hidden)");
}

TEST_F(BoltAction, HoveringClipAloneShadesTheAction) {
    enterOffSafe();
    open();
    run(R"(wait 0.6
           expect gun.clipShadow.visible true
           expect gun.clipShadow.alpha 1)");
    swipeClip(30);
    run(R"(await gun.stripperClip seated
           expect gun.clipShadow.alpha 0)");
    swipeClip(-30);
    run(R"(wait 0.6
           expect gun.stripperClip offered
           expect gun.clipShadow.alpha 1)");
    close();
    run(R"(wait 0.5
           expect gun.stripperClip hidden
           expect gun.clipShadow.visible false
           expect gun.clipShadow.alpha 0)");
}

TEST_F(BoltAction, SlantingSwipesThatOvershootTheClipLeaveTheBoltOpen) {
    enterOffSafe();
    open();
    run(R"(up bolt
           wait 0.6
           repeat 2
             down thumb at 370 160
             move thumb 30 130 0.1
             up thumb
             wait 0.4
           end
           expect gun.bulletCount 5)");
}

TEST_F(BoltAction, ClosingDuringTheStripLoadsNothing) {
    openAndSeatClip();
    run("expect gun.magazineInGun true");
    swipeClip(30);
    close();
    run(R"(wait 1
           expect gun.bulletCount 0
           expect gun.magazineInGun false
           expect gun.stripperClip hidden
           expect plays.kar98k_Clip_Out 1)");
}

TEST_F(BoltAction, ClipOfferedAgainDuringItsWithdrawalStillLoads) {
    enterOffSafe();
    open();
    run(R"(wait 0.6
           move bolt 60 0 0.05
           move bolt -60 0 0.05
           up bolt
           expect gun.stripperClip withdrawing
           wait 0.9
           jerk
           await gun.stripperClip seated)");
}

TEST_F(BoltAction, EachOfferedRoundAddsOneUpToFive) {
    openAndStripClip();
    run(R"(repeat 2
             move bolt 290 0
             move bolt -290 0
           end
           expect gun.bulletCount 3
           wait 1.1
           tap gun.mc_Ind_Round
           tap gun.mc_Ind_Round
           expect gun.bulletCount 4
           wait 0.7
           expect gun.mc_Ind_Round.alpha 0.5
           tap gun.mc_Ind_Round
           tap gun.mc_Ind_Round
           wait 1.5
           expect gun.bulletCount 5
           expect gun.mc_Ind_Round.visible false)");
}

TEST_F(BoltAction, RoundThatIsGoingInGoesOnUnderAClosingBolt) {
    openAndStripClip();
    run(R"(move bolt 290 0
           move bolt -290 0
           wait 1.1
           tap gun.mc_Ind_Round
           move bolt 60 0 0.1
           expect gun.mc_Ind_Round.alpha > 0.9
           expect gun.bulletCount 5)");
}

TEST_F(BoltAction, ThrowingOutTheLastRoundBringsAClipAndNoLooseRound) {
    openAndStripClip();
    run(R"(repeat 5
             move bolt 290 0
             wait 0.3
             move bolt -290 0 0.01                     # the case leaves in the same move that opens the bolt
           end
           wait 1.1
           expect gun.bulletCount 0
           expect gun.mc_Ind_Round.visible false
           expect gun.stripperClip offered)");
}

TEST_F(BoltAction, OpenActionShowsTheTopRoundUntilTheMagazineIsEmpty) {
    enterOffSafe();
    open();
    run(R"(wait 0.6
           expect gun.mc_MagazineTop.frame 1)");
    swipeClip(30);
    run("await gun.stripperClip seated");
    swipeClip(30);
    run(R"(await gun.stripperClip stripped
           expect gun.mc_MagazineTop.frame 2
           repeat 4
             move bolt 290 0
             wait 0.3
             move bolt -290 0 0.01
           end
           expect gun.bulletCount 1
           expect gun.mc_MagazineTop.frame 2
           move bolt 290 0
           wait 0.3
           expect gun.mc_MagazineTop.frame 1               # the last round has gone up into the chamber
           move bolt -290 0 0.01
           expect gun.bulletCount 0
           expect gun.mc_MagazineTop.frame 1)");
}

TEST_F(BoltAction, UnlimitedAmmunitionStillHasToBeLoadedWhichAutoReloadDoes) {
    run(R"(store unlimitedAmmoKar98kData 1
           store autoReloadKar98kData 1)");
    enterOffSafe();
    run(R"(tap zoomIn
           wait 0.5
           expect gun.bulletCount 0)");
    open();
    run(R"(wait 1.2
           expect gun.bulletCount 100000
           expect plays.kar98k_SC_Out 1)");
}

using Kar98kPanel = BoltAction;

TEST_F(Kar98kPanel, BayonetTakesTheCleaningRodsPlaceAlsoOnTheNextVisit) {
    enter();
    run(R"(tap panel.acc_Btn_Bayonet
           wait 1.1
           expect gun.acc_Cleaning_Rod.visible false
           show home
           show weapon03
           wait 0.02
           expect gun.acc_Bayonet.alpha 1
           expect gun.acc_Cleaning_Rod.visible false
           wait 1.5
           tap panel.acc_Btn_Bayonet
           wait 1.1
           expect gun.acc_Bayonet.visible false
           expect gun.acc_Cleaning_Rod.visible true
           expect gun.acc_Cleaning_Rod.alpha 1)");
}

/// Left-handed or not.
class Kar98kScope : public BoltAction, public testing::WithParamInterface<bool> {};

TEST_P(Kar98kScope, ZoomedInAFittedScopeEndsClearOfTheZoomButton) {
    run(std::string("store scopeEquipedKar98kData 2\nstore leftyFlipData ") + (GetParam() ? "1" : "2"));
    enter();
    run("key search\nwait 1\nexpect gun.acc_Scope.alpha 1");
    Clip& scope = clip("gun.acc_Scope");
    const Rect button = clip("zoomOut").boundsInParent();
    const Image with = driver().photographer.shot();
    scope.hide();
    const Image without = driver().photographer.shot();
    scope.show();
    int shows = 0;
    int under = 0;
    for (int y = 0; y < static_cast<int>(stageHeight); ++y) {
        for (int x = 0; x < static_cast<int>(stageWidth); ++x) {
            const Colour one = with.colourAt(x, y);
            const Colour two = without.colourAt(x, y);
            if (std::abs(one.red - two.red) + std::abs(one.green - two.green) + std::abs(one.blue - two.blue) <= 90)
                continue;
            ++shows;
            under += button.contains({static_cast<double>(x), static_cast<double>(y)}) ? 1 : 0;
        }
    }
    EXPECT_GT(shows, 1000);
    EXPECT_EQ(under, 0);
}

INSTANTIATE_TEST_SUITE_P(EitherHand, Kar98kScope, testing::Bool(), [](const testing::TestParamInfo<bool>& hand) {
    return hand.param ? "LeftHanded" : "RightHanded";
});

} // namespace
} // namespace armavox
