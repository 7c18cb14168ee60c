#include "weapons/machine_guns/m1919/m1919_All.h"

namespace armavox {
namespace {

const FirearmSheet firearm{
    .symbol = "m1919_All",
    .defaults = {.magazineCapacity = 50},
    .bolt = {.open = HandleStop::back(300),
             .boltRackBackSound = "m1919_CH_Back",
             .boltLockForwardSound = "m1919_CH_Forward",
             .rearZone = 15},
    .chamber = {.bulletOffsetToBolt = 130,
                .stagingBelow = -1.5,
                .stagingBulletRotation = -2,
                .ejection = browningEjection("bullet_30_06", {-595, -57})},
    .trigger = {.pulled = 13, .dryFireSound = "stg44_Dry_Fire"},
    .shot = {.fireSound = "m1919_Fire",
             .recoil = {.widthDivisor = 110, .rotation = -2.5, .kick = 35ms, .settle = 300ms},
             .puff = {.at = {1200, -40},
                      .width = 2602.2,
                      .height = 1249.1,
                      .drift = {500, 500},
                      .depth = Depth::below("mc_FireBurst")},
             .torch = TorchStyle::burst},
};

/// The handle is thrown part of the way back, and the bolt is wedged hard into the breech.
const BrowningSheet m1919{
    .firearm = firearm,
    .cycle = {.opens = 50ms, .closes = 50ms, .jamsOneIn = 380, .jam = {.handleBack = 80, .boltBack = -20}},
};

constexpr std::string_view sightsFlipSound = "m1919_Sights_Flip";
constexpr FlipSheet rearSight{"mc_Rear_Sight", "hitbox_Rear_Sight", 90, sightsFlipSound};
constexpr FlipSheet frontSight{"mc_Front_Sight", "hitbox_Front_Sight", -90, sightsFlipSound};

} // namespace

m1919_All::m1919_All(WeaponHost& host)
    : BrowningMechanism(host, m1919), bipod(*this, {.kick = 35ms, .kickReturn = 300ms}),
      carryHandle(*this, "acc_Carry_Handle.mc_Base"), mount_(*this, {}, &bipod), rearSight_(*this, rearSight),
      frontSight_(*this, frontSight) {}

} // namespace armavox
