#include "weapons/submachine_guns/sten/sten_All.h"

namespace armavox {
namespace {

const FirearmSheet firearm{
    .symbol = "sten_All",
    .defaults = {.magazineCapacity = 32},
    .bolt = {.open = HandleStop::back(351),
             .lock = HandleStop::back(251),
             .boltRackBackSound = "sten_CH_Back",
             .boltLockForwardSound = "sten_CH_Forward_Quiet"},
    .chamber = {.bulletOffsetToBolt = 261,
                .stagingBelow = 0.372,
                .stagingBulletRotation = -1,
                .ejection = {.round = "bullet9mm",
                             .startAhead = 20,
                             .fired = {.peakX = {820, 950}, .peakY = {-80, -100}, .rise = 50ms, .spin = {-30, -220}},
                             .byHand = {.peakX = {820, 950},
                                        .peakY = {-80, -100},
                                        .rise = 80ms,
                                        .spin = {-30, -220},
                                        .fallSpins = 3},
                             .fall = 400ms,
                             .chamberSmoke = {.at = {125, -38},
                                              .size = {.width = 1075, .height = 680.65},
                                              .depth = Depth::below("mc_ChargingHandle")}}},
    .trigger = {.pulled = 10, .dryFireSound = "sten_Dry_Fire"},
    .shot = {.fireSound = "sten_Fire",
             .fireSoundSilenced = "sten_Fire_Silenced",
             .recoil = {.widthDivisor = 80, .rotation = -1.3, .kick = 10ms, .settle = 150ms},
             .flash = {.endTime = 200ms},
             .puff = {.at = {1400, -109}, .width = 1366.5, .height = 655.9, .scatter = {0, 200}},
             .torch = TorchStyle::burst},
};

const SubmachineGunSheet sten{
    .mechanism = {.firearm = firearm,
                  .cycle = {.closes = 60ms,
                            .opens = 30ms,
                            .settles = 10ms,
                            .emptyStrokeSound = "sten_CH_Forward",
                            .jamsOneIn = 125,
                            .jams = OpenBoltCycle::Jams::onlyOnARound},
                  .lockout = {.others = {"mc_hitbox_FireSelector", "mc_hitbox_Reload"}, .handleRests = 100ms},
                  .startsOn = FiringMode::semi},
    .magazine = {.dropped = {.y = 65.6},
                 .dropTime = 500ms,
                 .insertTime = 500ms,
                 .magReleaseButtonSound = "sten_Mag_Release",
                 .magEjectSound = "sten_Mag_Out",
                 .magInsertSound = "sten_Mag_In",
                 .swipe = swipeOnMagazine,
                 .topRound = "mc_Mag_Rotations.mc_MagazineRound",
                 .sideEntry = SideEntry{.scale = 0.8, .drawTime = 500ms, .pushTime = 400ms}},
    .earlyLetGo = EarlyLetGo::slamFires,
};

const HandleSafetySheet safety{
    .notches = {{.end = SafetyNotch::End::rear, .within = 100, .play = 15}},
    .safetyOnSound = "sten_Safety_On",
    .safetyOffSound = "sten_Safety_Off",
    .onSafe = HandleSafetySheet::OnSafe::handleHasPlay,
};

constexpr SprungSheet magazineCatch{
    .part = "mc_Mag_Release", .moves = Property::y, .travel = 12, .push = 300ms, .pause = 100ms, .back = 400ms};

constexpr int springCoils = 20;
constexpr Duration flipFrameTime = 65ms;

} // namespace

sten_All::sten_All(WeaponHost& host)
    : SubmachineGun(host, sten), spring(*this, springCoils, RecoilSpring::OnSafe::closesGap),
      magRelease(*this, magazineCatch), safety_(*this, safety, [this] { return selectedMode(); }),
      selector_((*this)["mc_FireSelector"]), fireSelectSound_(sound("ppsh41_FS_Switch")) {
    (*this)["mc_hitbox_FireSelector"].on(Touch::begin, scope, [this] { fl_FireSelector_Switch(); });
    wireMagazine();
}

void sten_All::unloadMagOnStart() {
    SubmachineGun::unloadMagOnStart();
    magazineLeavesGun(); // already, since it takes a whole second to come off
}

void sten_All::report(Readout& readout) const {
    readout.flag("magazineEmpty", !magazine.topRound.visible());
    readout.number("shortBarrelOffset", shot.muzzleOffsetX());
    SubmachineGun::report(readout);
}

void sten_All::boltMoved() {
    spring.compressSpring();
}

FiringMode sten_All::selectedMode() const {
    return selector_.label() == "semi" ? FiringMode::semi : FiringMode::automatic;
}

void sten_All::fl_FireSelector_Switch() {
    fireSelectSound_.play();
    selector_.showFrame(selectedMode() == FiringMode::semi ? "auto" : "semi");
    if (!onSafe())
        selectFiringMode(selectedMode());
}

void sten_All::wireMagazine() {
    magazine.topRound.hide();
    magazine.showWhenRunDry();
    magazine.releaseWorked.listen(scope, [this] { magRelease.push(); });
    magazine.falling.listen(scope, [this] {
        magazine.magazine.showFrame("flipDown");
        AdvanceMagazinePlayhead("flipUp");
    });
    magazine.inserting.listen(scope, [this] {
        magazine.magazine.showFrame("flipUp");
        scope.after(100ms, [this] { AdvanceMagazinePlayhead("flipDown"); });
        magRelease.push();
    });
}

void sten_All::AdvanceMagazinePlayhead(std::string_view stopLabel) {
    if (magazine.magazine.label() == stopLabel)
        return;
    scope.after(flipFrameTime, [this, stopLabel] {
        magazine.magazine.nextFrame();
        AdvanceMagazinePlayhead(stopLabel);
    });
}

} // namespace armavox
