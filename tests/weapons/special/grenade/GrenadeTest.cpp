#include "support/GunTest.h"

#include <string>

namespace armavox {
namespace {

class Grenade : public GunTest {
protected:
    void holdPinOut() { run("down pin gun.mc_hitbox_Pin 0.5 0.4\nmove pin 0 170\nwait 0.2"); }
    void pullPin() {
        holdPinOut();
        run("up pin\nwait 0.2");
    }
    void swipeCap(const std::string& travel) { run("down 1 gun.mc_hitbox_Cap\nmove 1 " + travel + "\nup 1"); }
    void knock() { run("jerk\nwait 0.6"); }
};

TEST_F(Grenade, ThePinIsOutOnlyPastTheCapAndCanBePushedBack) {
    enter("weapon10");
    run(R"(down 1 gun.mc_hitbox_Pin 0.5 0.4
           move 1 40 129
           expect gun.pinIsIn true
           move 1 0 2
           expect gun.pinIsIn false
           move 1 0 200
           expect gun.mc_Pin.x 297.5
           expect gun.mc_Pin_Rear.y 390
           move 1 0 -400
           up 1
           expect gun.mc_Pin.y 90
           expect gun.mc_hitbox_Cap.visible false
           expect plays.type97Grenade_Pin_Out 1
           expect plays.type97Grenade_Pin_In 1)");
    knock();
    run("expect gun.grenadeActivated false");
}

TEST_F(Grenade, AFlickThatSlidesOffThePinStillPullsItOut) {
    enter("weapon10");
    run(R"(down 1 gun.mc_hitbox_Pin 0.5 0.4
           move 1 300 200 0.01
           up 1
           expect gun.mc_Pin_Rear.y 290 0.01
           expect gun.pinIsIn false
           expect gun.mc_hitbox_Cap.visible true)");
}

TEST_F(Grenade, ItsLightKeepsClearOfTheGearInEitherHandUnlessItWasMoved) {
    run("store leftyFlipData 1");
    enter("weapon10");
    const std::string switchHands = "tap settings_Menu_All.settings_tab_Options_01.settings_btn_Lefty\n";
    run("expect warningSymbols.x 974\ntap gear_Settings\nwait 0.6");
    run(switchHands + "expect warningSymbols.x 50");
    run("down 1 warningSymbols\nmove 1 30 0\nup 1");
    run(switchHands + "expect warningSymbols.x 80 0.01");
}

TEST_F(Grenade, OnlyAFullSwipeTowardsTheBodyStrikesWhileKnocksAreOff) {
    run("store useAccelerometerType97GrenadeData 2\nstore leftyFlipData 1");
    enter("weapon10");
    pullPin();
    knock();
    for (const char* miss : {"-74 0", "150 0", "-100 400"}) {
        swipeCap(miss);
        run("expect gun.grenadeActivated false");
    }
    swipeCap("-76 0");
    run("expect gun.grenadeActivated true");
}

TEST_F(Grenade, AKnockWhileThePinIsHeldLightsOneFuseOnly) {
    enter("weapon10");
    holdPinOut();
    knock();
    run(R"(move pin 0 -100
           up pin
           expect gun.mc_Pin.y 590
           expect gun.mc_hitbox_Cap.visible false)");
    knock();
    run(R"(wait 12
           expect plays.type97Grenade_Explosion 1
           expect calls.torch.turnOn 0)");
}

TEST_F(Grenade, AKnockStrikesAtOnceWhateverTheSensorsHaveReadBefore) {
    struct Case {
        std::string before, after;
    };
    std::vector<Case> cases{
        {"move pin 0 170\nup pin", "wait 0.05"},          // just as the pin has come out
        {"move pin 0 170", "move pin 0 20 0.05\nup pin"}, // while the pin still moves, which sets the sensors again
    };
    // Nine frames hold a whole round of the two sensors, which read every 30 and every 50 ms.
    for (int frame = 1; frame <= 9; ++frame)
        cases.push_back({"move pin 0 170\nup pin\nwait 0.2\nwait " + std::to_string((frame - 0.5) / 60), "wait 0.05"});
    for (const auto& [before, after] : cases) {
        SCOPED_TRACE(before);
        enter("weapon10");
        run("down pin gun.mc_hitbox_Pin 0.5 0.4\n" + before + "\njerk\n" + after +
            "\nexpect gun.grenadeActivated true\nclose");
    }
}

TEST_F(Grenade, ATouchDuringReassemblyFindsThePinIn) {
    enter("weapon10");
    pullPin();
    knock();
    run(R"(await gun.pinIsIn true
           wait 0.3
           tap gun.mc_hitbox_Pin
           expect gun.mc_Cap.alpha 1
           expect gun.mc_Pin.y 90
           expect gun.mc_hitbox_Cap.visible false)");
    pullPin();
    run("wait 1\nexpect gun.mc_Pin.y 260 0.01");
}

TEST_F(Grenade, TheFuseSpitsThickSmokeFromTheStrikeUntilTheBurstAndOnlyThen) {
    enter("weapon10");
    pullPin();
    swipeCap("-80 0");
    // At once thick, and moving: the smoke is not a still picture slowly fading in.
    run("wait 0.3\nexpect gun.mc_FuseSmoke.visible true\nexpect gun.mc_FuseSmoke.alpha 1");
    const double early = number("gun.mc_FuseSmoke.frame");
    run("wait 0.2");
    EXPECT_NE(number("gun.mc_FuseSmoke.frame"), early);
    run(R"(wait 4.2
           expect gun.mc_FuseSmoke.alpha 1
           expect plays.type97Grenade_Explosion 0
           await plays.type97Grenade_Explosion 1
           expect gun.mc_FuseSmoke.visible false
           await gun.pinIsIn true
           wait 2
           expect gun.mc_FuseSmoke.visible false)");
}

TEST_F(Grenade, ItsBurstStaysClearOfTheButtonsAndTheLightsAtBothZoomsInEitherHand) {
    for (const char* lefty : {"2", "1"}) {
        SCOPED_TRACE(std::string("leftyFlipData ") + lefty);
        run(std::string("store leftyFlipData ") + lefty);
        enter("weapon10");
        // The stage opens zoomed out; each round ends on the button to the other zoom.
        for (const char* zoom : {"zoomIn", "zoomOut"}) {
            SCOPED_TRACE(std::string("before ") + zoom);
            pullPin();
            swipeCap("-80 0");
            // Once the body, the cap and the stem have faded, the burst is alone over the bench.
            run("await gun.mc_Explosion.playing true\nwait 0.4");
            Clip& blast = clip("gun.mc_Explosion");
            // Its last frame, blank, is the one that puts the grenade together again.
            const Seen seen = seenOverTheControls(blast, 2, blast.frames() - 1);
            EXPECT_GT(seen.painted, 100000) << "the burst is seen";
            EXPECT_EQ(seen.underControls, 0) << "pixels of the burst under the buttons and the lights";
            blast.show();
            blast.playFrom(blast.frames() - 1);
            run("await gun.pinIsIn true\nwait 1.5\ntap " + std::string(zoom) + "\nwait 1");
        }
        run("close");
    }
}

TEST_F(Grenade, LeavingPutsOutTheFuse) {
    enter("weapon10");
    pullPin();
    knock();
    run(R"(expect plays.type97Grenade_Sizzle 1
           show weaponSelect
           wait 6
           expect plays.type97Grenade_Explosion 0)");
}

} // namespace
} // namespace armavox
