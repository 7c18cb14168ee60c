#include "weapons/rifles/mosin_nagant/mosinNagant_All.h"

namespace armavox {
namespace {

const BoltActionSheet mosinNagant{
    .symbol = "mosinNagant_All",
    .defaults = {.magazineCapacity = 5, .simulateSmokeEffects = true, .enableCameraFlash = true},
    .safety = "mc_Loaded_Ind",
    .handle = {.boltHandleUpSound = "mosin_Bolt_Up",
               .boltHandleDownSound = "mosin_Bolt_Down",
               .raised = TurnBoltSheet::Raised::behindReceiver,
               .whileLoading = TurnBoltSheet::WhileLoading::held},
    .boltRackBackSound = "mosin_Bolt_Back",
    .boltLockForwardSound = "mosin_Bolt_Forward",
    .boltLockForwardDrySound = "kar98k_Handle_Forward",
    .dryFireSound = "mosin_DryFire",
    .fireSound = "mosin_Fire",
    .round = "svd762x54Bullet",
    .bulletOffsetToBolt = 308,
    .ejectsAhead = 5,
    .ejectsAbove = 0.25,
    .chamberSmoke = Depth::below("mc_Receiver"),
    .clip = {.emptyClip = "mosin_Stripper_Clip",
             .fliesFrom = 100,
             .swipeDistance = 12,
             .swipe = StripperClipSheet::Swipe::downOnly,
             .emptied = StripperClipSheet::Emptied::fliesOut},
    .recoil = {.widthDivisor = 70, .rotation = -2, .kick = 50ms, .settle = 400ms},
    .puffAt = {2480, -150},
    .puffDrift = 300,
};

} // namespace

mosinNagant_All::mosinNagant_All(WeaponHost& host) : BoltActionMechanism(host, mosinNagant) {}

} // namespace armavox
