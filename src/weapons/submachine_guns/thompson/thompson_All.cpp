#include "weapons/submachine_guns/thompson/thompson_All.h"

namespace armavox {
namespace {

const Ejection ejection{
    .round = "bullet45ACP",
    .startAhead = 20,
    .startAbove = 0.5,
    .fired = {.peakX = {376.3, 630}, .peakY = {-270, -600}, .rise = 170ms, .spin = {-30, -360}},
    .byHand = {.peakX = {376.3, 450}, .peakY = {-200, -400}, .rise = 130ms, .spin = {-30, -220}, .fallSpins = 3},
    .chamberSmoke = {.at = {179.9, -66.5},
                     .size = {.width = 758.25, .height = 480.05},
                     .depth = Depth::above("mc_Receiver")},
};

const FirearmSheet firearm{
    .symbol = "thompson_All",
    .bolt = {.open = HandleStop::back(255), .lock = HandleStop::back(235), .boltRackBackSound = "Thompson_CH_Back"},
    .chamber = {.bulletOffsetToBolt = 114, .stagingBelow = 0.5, .stagingBulletRotation = -6, .ejection = ejection},
    .trigger = {.pulled = 10, .dryFireSound = "Thompson_Dry_Fire"},
    .shot = {.fireSound = "Thompson_Fire",
             .recoil = {.widthDivisor = 60, .rotation = -1.7, .kick = 20ms},
             .puff = {.at = {1155, -141}, .width = 811.7, .height = 389.6, .drift = {200, 200}},
             .torch = TorchStyle::burst},
};

const std::vector<std::string_view> leverBoxes{"mc_hitbox_Safe", "mc_hitbox_Fire", "mc_hitbox_Semi", "mc_hitbox_Auto"};

LockoutSheet lockout() {
    LockoutSheet sheet{.others = leverBoxes, .levers = leverBoxes};
    sheet.others.emplace_back("mc_hitbox_Reload");
    return sheet;
}

const SubmachineGunSheet thompson{
    .mechanism = {.firearm = firearm,
                  .cycle = {.closes = 50ms,
                            .opens = 20ms,
                            .settles = 100ms,
                            .lastRound = OpenBoltCycle::LastRound::staysOnSear,
                            .emptyStrokeSound = "Thompson_CH_Forward",
                            .jamsOneIn = 180,
                            .jam = stuckOpenBolt(40ms),
                            .puffs = OpenBoltCycle::Puffs::everyShot},
                  .lockout = lockout()},
    .magazine = {.dropped = {.y = 370},
                 .dropTime = 500ms,
                 .insertTime = 500ms,
                 .magReleaseButtonSound = "Thompson_Mag_Release",
                 .magEjectSound = "Thompson_Mag_Out",
                 .magInsertSound = "Thompson_Mag_In",
                 .swipe = swipeOnMagazine},
};

constexpr SprungSheet magazineCatch{
    .part = "mc_Mag_Release", .moves = Property::rotation, .travel = 8, .push = 200ms, .pause = 100ms, .back = 125ms};

} // namespace

thompson_All::thompson_All(WeaponHost& host)
    : SubmachineGun(host, thompson), selector(*this), safety(*this, selector), magRelease(*this, magazineCatch) {
    magazine.releaseWorked.listen(scope, [this] { magRelease.push(); });
    magazine.inserting.listen(scope, [this] { magRelease.push(); });
}

} // namespace armavox
