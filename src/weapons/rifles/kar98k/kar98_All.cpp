#include "weapons/rifles/kar98k/kar98_All.h"

namespace armavox {
namespace {

const BoltActionSheet kar98k{
    .symbol = "kar98_All",
    .defaults = {.magazineCapacity = 5},
    .safety = "mc_Bolt.mc_Safety",
    .handle = {.boltHandleUpSound = "kar98k_Handle_Up",
               .boltHandleDownSound = "kar98k_Handle_Down",
               .chargingHandleReleaseSound = "m4_ChargingHandle_Release"},
    .boltRackBackSound = "kar98k_Handle_Back",
    .boltLockForwardSound = "kar98k_Handle_Forward",
    .boltLockForwardDrySound = "kar98k_Handle_Forward",
    .dryFireSound = "kar98k_Dry_Fire",
    .fireSound = "kar98k_Fire",
    .round = "bullet792x57",
    .bulletOffsetToBolt = 265,
    .ejectsAhead = 20,
    .ejectsAbove = 0.5,
    .chamberSmoke = Depth::above("mc_Receiver"),
    .clip = {.emptyClip = "kar98_Stripper_Clip"},
    .recoil = {.widthDivisor = 90, .rotation = -1.2},
    .puffAt = {2170, -140},
    .puffDrift = 100,
};

} // namespace

kar98_All::kar98_All(WeaponHost& host) : BoltActionMechanism(host, kar98k) {}

} // namespace armavox
