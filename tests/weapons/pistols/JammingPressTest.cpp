#include "support/GunTest.h"

#include <string>

namespace armavox {
namespace {

using JammingPress = GunTest;

/// The shot of the press that sticks its case has gone off. A pistol that clicks only when nothing fires answers that
/// press as one on a stuck case: the blade stays forward and clicks. One that clicks at every press has already drawn
/// its blade for the shot.
TEST_F(JammingPress, LeavesTheBladeAsTheTriggerAnswersAStuckCase) {
    struct Pistol {
        const char* stage;
        const char* safe;
        const char* fire;
        const char* slide;
        const char* blade; ///< where the blade is while the finger stays down
        const char* shot;
        const char* click;
    };
    const Pistol pistols[] = {
        {"weapon01", "gun.mc_hitbox_Safe", "gun.mc_hitbox_Semi", "gun.mc_hitbox_Charging_Handle",
         "gun.mc_Trigger.rotation 0", "Luger_Fire", "Luger_Dry_Fire"},
        {"weapon12", "gun.mc_hitbox_Safe", "gun.mc_hitbox_Semi", "gun.mc_ChargingHandle 0.5 0.5",
         "gun.mc_Trigger.x -56", "m1911_Fire", "m1911_Dry_Fire"},
        {"weapon16", "gun.mc_ChargingHandle.mc_hitbox_Safe", "gun.mc_ChargingHandle.mc_hitbox_Semi",
         "gun.mc_ChargingHandle.mc_Slide_Hitbox", "gun.mc_Trigger.rotation 50", "p38_Fire", "DryFire1911"},
    };
    for (const Pistol& pistol : pistols) {
        SCOPED_TRACE(pistol.stage);
        enter(pistol.stage);
        slide(pistol.safe, pistol.fire);
        tapMagazineRelease();
        rack(pistol.slide, 320);
        run(std::string("jam\ndown 1 gun.mc_hitbox_Trigger\nwait 0.2\nexpect gun.rifleIsJammed true\nexpect ") +
            pistol.blade + "\nexpect plays." + pistol.shot + " 1\nexpect plays." + pistol.click + " 1\nup 1\nclose");
    }
}

} // namespace
} // namespace armavox
