#include "weapons/pistols/webley/WebleyMenuBuild.h"

#include "weapons/common/stage/StageDescription.h"
#include "weapons/pistols/webley/Webley_All.h"

namespace armavox {
namespace {

bool isShut(const StageGun& gun) {
    return !dynamic_cast<const Webley_All&>(gun).coverOpen();
}

void equip(Webley_All& gun, AccessoryPanel& panel) {
    panel
        .offer<FrameSwitchAccessory>({"shortBarrel", "acc_Btn_Short_Barrel"},
                                     FrameSwitch{.part = "mc_Barrel.mc_Barrel"})
        .changed.listen(panel.scope, [&gun](bool on) { gun.fitShortBarrel(on); });
}

} // namespace

StageDescription WebleyMenuBuild() {
    return {
        .makeGun = makeGun<Webley_All>,
        .gunName = "stage_Webley",
        // Broken fully open, the revolver reaches from the cartridges offered above the cylinder to the muzzle below
        // the hinge, and at either zoom both stay on the stage, the muzzle above the stitched hem where a banner may
        // show: the close-up is as large as that lets it be, and the whole view a seventh smaller, so that it leaves
        // the lanyard ring a clear margin above the lights. Shut, the close-up's foresight flash ends short of the
        // zoom button and the trigger's box above the lights.
        .zoomedIn = {300, 247.9, 2299.05, 2469.45},
        .zoomedOut = {348.4, 252.1, 2000, 2148.2},
        .lights = {Light::of("light_WebleyBarrel", isShut), Light::ammunition(),
                   Light::of("light_WebleyChamber", &StageGun::isReady),
                   Light::of("light_WebleyHammer", &StageGun::isCocked)},
        // Beside the barrel, which swings down below the frame when the revolver is broken open: on the grip's side of
        // it for either hand, and clear of the grip's toe in the close-up.
        .lightsX = 375,
        .leftHandedLightsX = 649,
        .labels = {{StageOption::simulateJams, "settings_txt_CylinderFront"}},
        .mirroredBack = {"mc_Barrel.proof", "mc_Barrel.serial", "mc_Body.stamp"},
        .panel = PanelDescription{.symbol = "acc_Webley_Bkgd",
                                  .name = "acc_webley_Menu_All",
                                  .keySuffix = "Webley",
                                  .equip = forGun<Webley_All>(equip)},
    };
}

} // namespace armavox
