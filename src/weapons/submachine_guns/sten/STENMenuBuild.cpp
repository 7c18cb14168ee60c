#include "weapons/submachine_guns/sten/STENMenuBuild.h"

#include "weapons/common/stage/StageDescription.h"
#include "weapons/submachine_guns/sten/sten_All.h"

namespace armavox {
namespace {

constexpr double suppressedBarrelOffset = 377;

void equip(sten_All& gun, AccessoryPanel& panel) {
    auto& barrel = panel.offer<FrameSwitchAccessory>({"shortBarrel", "acc_Btn_Short_Barrel"},
                                                     FrameSwitch{.part = "mc_Receiver.mc_Forend"});
    barrel.changed.listen(panel.scope, [&shot = gun.shot](bool suppressed) {
        shot.muzzle = suppressed ? Muzzle::silencer : Muzzle::bare;
        shot.moveMuzzle(suppressed ? suppressedBarrelOffset : 0);
    });
    panel.offer<FrameSwitchAccessory>({"stock", "acc_Btn_Stock"}, FrameSwitch{.part = "mc_Receiver.mc_Stock"});
}

} // namespace

StageDescription STENMenuBuild() {
    return {
        .makeGun = makeGun<sten_All>,
        .gunName = "stage_STEN",
        .capacity = 32,
        // The close-up reaches back to the rear sight on the receiver's cap, with the magazine waiting where it did,
        // between the lights and the panel, and the suppressor's casing passing below the zoom button.
        .zoomedIn = {-145.2, 314.8, 3264, 2125.2},
        // Zoomed out, the gun is as large as the stage allows with a finger's breadth to spare at either end: the butt
        // near its left edge, the suppressed barrel ending near its right, and the magazine waiting below the well
        // just clears the panel.
        .zoomedOut = {239.9, 233.6, 1612.3, 1049.7},
        .lights = {Light::safety(), Light::ammunition(), Light::ready(), Light::jam()},
        // Either side of the magazine that waits below the well; zoomed in, it waits between them and the panel.
        .lightsX = 393,
        .leftHandedLightsX = 630,
        .performanceNote = true,
        .mirroredBack = {"mc_FireSelector", "mc_Receiver.stamp", "mc_Receiver.serial", "mc_Receiver.tubeMark"},
        .panel = PanelDescription{.symbol = "acc_STEN_Bkgd",
                                  .name = "acc_sten_Menu_All",
                                  .keySuffix = "STEN",
                                  .equip = forGun<sten_All>(equip)},
    };
}

} // namespace armavox
