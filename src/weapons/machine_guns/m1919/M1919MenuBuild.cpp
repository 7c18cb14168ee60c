#include "weapons/machine_guns/m1919/M1919MenuBuild.h"

#include "weapons/common/panel/SlideInAccessory.h"
#include "weapons/machine_guns/m1919/m1919_All.h"

namespace armavox {
namespace {

constexpr double shortBarrelOffset = -802;

void equip(m1919_All& gun, AccessoryPanel& panel) {
    auto& barrel = panel.offer<FrameSwitchAccessory>({"shortBarrel", "acc_Btn_Short_Barrel"}, "mc_Barrel");
    panel.offer<SlideInAccessory>({"carryHandle", "acc_Btn_CarryHandle"}, SlideIn{.parts = {"acc_Carry_Handle"}});
    auto& bipod =
        panel.offer<SlideInAccessory>({"bipod", "acc_Btn_Bipod"}, SlideIn{.parts = {"acc_Bipod", "acc_Bipod_Behind"}});
    auto& tripod = panel.offer<SlideInAccessory>({"tripod", "acc_Btn_Tripod"},
                                                 SlideIn{.parts = {"acc_Tripod"}, .waitsAt = {0, 600}});
    panel.offer<SlideInAccessory>({"stock", "acc_Btn_Stock"}, SlideIn{.parts = {"acc_Stock"}, .waitsAt = {-600, 0}});

    barrel.changed.listen(panel.scope, [&gun, &bipod](bool isShort) {
        const double offset = isShort ? shortBarrelOffset : 0;
        gun.shot.moveMuzzle(offset);
        bipod.shiftSeat({offset, 0});
        gun.bipod.foldForwards(isShort);
    });
    for (Accessory* mount : {&bipod, &tripod})
        mount->changing.listen(panel.scope, [&gun] { gun.shot.barrelSmoke.stopBarrelSmokeAnimation(); });
}

} // namespace

StageDescription M1919MenuBuild() {
    return {
        .makeGun = makeGun<m1919_All>,
        .gunName = "stage_m1919",
        .capacity = 250,
        .zoomedIn = {849, 308, 4156.7, 3196.1},
        .zoomedOut = {453, 276, 2166.5, 1665.8},
        .lights = {Light::ammunition(), Light::ready(), Light::jam()},
        .performanceNote = true,
        .panel = PanelDescription{.symbol = "acc_M1919_Bkgd",
                                  .name = "acc_m1919_Menu_All",
                                  .keySuffix = "M1919",
                                  .y = 486,
                                  .equip = forGun<m1919_All>(equip)},
    };
}

} // namespace armavox
