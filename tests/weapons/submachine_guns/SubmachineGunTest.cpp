#include "support/GunTest.h"

#include <string>
#include <utility>

namespace armavox {
namespace {

/// The open bolt and the handle safety, on a loaded STEN whose bolt is home.
class OpenBolt : public GunTest {
protected:
    static constexpr auto handle = "gun.mc_hitbox_ChargingHandle 0.8 0.7";

    void load(const std::string& options = "store simulateJamsSTENData 2") {
        run(options);
        enter("weapon09");
        run("tap gun.mc_hitbox_Reload\nawait gun.magazineInGun true");
    }

    void cockOnAutomatic() {
        rack(handle, 351);
        run("tap gun.mc_hitbox_FireSelector");
    }
};

TEST_F(OpenBolt, AHandleLetGoShortOfTheRoundReturnsButOneLetGoShortOfTheSearFires) {
    load();
    rack(handle, 100);
    run("expect gun.mc_Bolt.x 731.5\nexpect plays.sten_Fire 0");
    rack(handle, 200);
    run(R"(expect plays.sten_Fire 1
           expect gun.bulletCount 31
           expect gun.mc_Bolt.x 480.5)");
}

TEST_F(OpenBolt, AHalfDrawnHandleStillReturnsAfterAnotherFingerHasClickedTheTrigger) {
    load();
    run(R"(down 1 gun.mc_hitbox_ChargingHandle 0.8 0.7
           move 1 -60 0
           tap gun.mc_Magazine_All # any finger that lifts from the gun frees the trigger
           tap gun.mc_hitbox_Trigger
           wait 0.3
           up 1
           wait 0.3
           expect gun.mc_Bolt.x 731.5
           expect plays.sten_Fire 0)");
}

TEST_F(OpenBolt, TheSearHoldsAHandleThatIsPushedForwardAgain) {
    load();
    run(R"(down 1 gun.mc_hitbox_ChargingHandle 0.8 0.7
           move 1 -300 0
           move 1 300 0
           expect gun.mc_ChargingHandle.x 392
           up 1
           wait 0.3
           expect gun.mc_Bolt.x 480.5
           expect gun.bulletCount 32)");
}

TEST_F(OpenBolt, ARoundEasedIntoTheChamberStaysWhenTheMagazineGoes) {
    load();
    run(R"(down 1 gun.mc_hitbox_ChargingHandle 0.8 0.7
           move 1 -200 0
           move 1 210 0
           up 1
           wait 0.3
           expect plays.sten_CH_Forward_Quiet 1
           tap gun.mc_hitbox_Reload
           await gun.magazineInGun false
           tap gun.mc_hitbox_Reload
           await gun.magazineInGun true
           expect gun.bulletCount 33)");
}

TEST_F(OpenBolt, ABurstKeepsItsRateAndEndsOnTheSearWithTheTorchOff) {
    load("store simulateJamsSTENData 2\nstore enableCameraFlashSTENData 1");
    cockOnAutomatic();
    run(R"(down 1 gun.mc_hitbox_Trigger
           wait 1.85 # twenty cycles, and most of the next forward stroke
           expect plays.sten_Fire 20
           expect torch on
           expect gun.mc_hitbox_ChargingHandle.visible false
           up 1
           wait 0.15
           expect plays.sten_Fire 21
           expect torch off
           expect gun.mc_Bolt.x 480.5
           expect gun.mc_spring20.x 323 0.1
           expect gun.mc_hitbox_ChargingHandle.visible true)");
}

TEST_F(OpenBolt, ABurstPuffsOnItsFirstShotAndThenOnEveryOtherRound) {
    load("store simulateJamsSTENData 2\nstore smokeEffectsSTENData 1");
    cockOnAutomatic();
    run("down 1 gun.mc_hitbox_Trigger");
    int shots = 0;
    for (const int puffs : {1, 1, 2, 2, 3}) {
        run("await plays.sten_Fire " + std::to_string(++shots));
        const auto isPuff = [](const auto& child) { return child->name() == "muzzleSmoke_PuffRight"; };
        EXPECT_EQ(std::ranges::count_if(clip("gun").children(), isPuff), puffs) << "after shot " << shots;
    }
}

TEST_F(OpenBolt, ASingleShotsFlashChangesItsShapeInEveryFrameAsItFades) {
    load();
    rack(handle, 351);
    run("tap gun.mc_hitbox_Trigger\nawait plays.sten_Fire 1");
    std::vector<int> shapes;
    for (double alpha = 1; alpha > 0; alpha = number("gun.mc_FireBurst.alpha")) {
        shapes.push_back(static_cast<int>(number("gun.mc_FireBurst.frame")));
        run("wait 0.016");
    }
    ASSERT_GE(shapes.size(), 6U) << "the flash fades over a fifth of a second";
    for (std::size_t i = 1; i < shapes.size(); ++i)
        EXPECT_NE(shapes[i], shapes[i - 1]) << "frames " << i - 1 << " and " << i << " of the flash";
}

TEST_F(OpenBolt, EmptiedBySingleShotsItStaysCockedForTheNextMagazine) {
    load();
    rack(handle, 351);
    pullTrigger(32);
    run(R"(expect gun.bulletCount 0
           expect gun.ready true
           tap gun.mc_hitbox_Reload
           await gun.magazineInGun false
           tap gun.mc_hitbox_Reload
           await gun.magazineInGun true)");
    pullTrigger();
    run("expect plays.sten_Fire 33");
}

TEST_F(OpenBolt, AJamStopsTheBurstUntilTheCaseIsRackedOut) {
    load("store enableCameraFlashSTENData 1");
    cockOnAutomatic();
    run(R"(jam
           down 1 gun.mc_hitbox_Trigger
           wait 0.2
           expect gun.rifleIsJammed true
           expect gun.mc_Bolt.x 656.5
           expect torch off
           up 1)");
    pullTrigger();
    rack(handle, 20);
    run("expect plays.sten_Fire 1\nexpect gun.rifleIsJammed true");
    rack(handle, 300);
    run(R"(expect gun.rifleIsJammed false
           expect plays.m4_RoundEject 1
           expect gun.bulletCount 31
           expect gun.ready true)");
}

TEST_F(OpenBolt, TheHandleLiftsIntoItsNotchOnlyFromTheRearAndComesOutInTheSelectedMode) {
    load();
    const std::string grab = std::string("down 1 ") + handle;
    run(grab + "\nmove 1 0 -30\nup 1\nexpect gun.firingMode semi");
    rack(handle, 351);
    run(grab + R"(
           move 1 0 -30
           move 1 60 0
           up 1
           wait 0.3
           expect gun.firingMode safe
           expect gun.mc_ChargingHandle.label safe
           expect gun.mc_ChargingHandle.x 307
           tap gun.mc_hitbox_FireSelector
           expect gun.firingMode safe)");
    pullTrigger();
    run(grab + R"(
           move 1 0 20
           up 1
           wait 0.3
           expect plays.sten_Fire 0
           expect gun.firingMode auto
           expect gun.mc_ChargingHandle.x 392)");
}

TEST_F(OpenBolt, AFingerThatOnlySlidesOntoTheHandleChangesNoSafety) {
    load();
    rack(handle, 351);
    run(R"(down 1 at 430 100
           move 1 at 430 215
           move 1 at 430 150
           up 1
           expect plays.sten_Safety_On 0)");
}

TEST_F(OpenBolt, TheSideMagazineCountsAsOutFromTheStartOfItsFirstDrop) {
    run("launch\nshow weapon09\nwait 0.3\nexpect gun.magazineInGun false");
}

using SubmachineGuns = GunTest;

TEST_F(SubmachineGuns, TheirStampsStillReadForLeftHanders) {
    run("store leftyFlipData 1\nlaunch");
    const std::pair<std::string, std::string> marks[] = {{"weapon09", "mc_Receiver.stamp"},
                                                         {"weapon15", "mc_Magazine_All.stamp"},
                                                         {"weapon07", "mc_Receiver.buttSerial"},
                                                         {"weapon07", "mc_Receiver.coverSerial"},
                                                         {"weapon02", "mc_Receiver.stamp"}};
    for (const auto& [weapon, mark] : marks)
        run("show " + weapon + "\nwait 0.5\nexpect gun." + mark + ".scaleX -1");
}

// The random hands left a jammed PPSh-41 so, its bolt a little short of home.
TEST_F(SubmachineGuns, AHandleOnSafeThatHasLeftItsNotchStillComesOffSafe) {
    enter("weapon07");
    run("expect gun.firingMode safe");
    for (const char* part : {"gun.mc_ChargingHandle", "gun.mc_Bolt"})
        clip(part).setX(clip(part).x() - 20);
    run(R"(down 1 gun.mc_hitbox_ChargingHandle
           move 1 0 30
           up 1
           expect gun.firingMode semi)");
}

} // namespace
} // namespace armavox
