#include "weapons/submachine_guns/mp40/mp40_All.h"

namespace armavox {
namespace {

const Recoil shouldered{.widthDivisor = 120, .rotation = -0.8, .kick = 10ms, .settle = 150ms};
const Recoil fromTheHip{.widthDivisor = 90, .rotation = -1.5, .kick = 10ms, .settle = 150ms};

const Ejection ejection{
    .round = "bullet9mm",
    .startAhead = 20,
    .startAbove = 1,
    .fired = {.peakX = {960, 1140}, .peakY = {-461, -631}, .rise = 170ms, .spin = {-30, -360}},
    .byHand = {.peakX = {760, 940}, .peakY = {-300, -520}, .rise = 130ms, .spin = {-30, -220}, .fallSpins = 3},
    .chamberSmoke = {.at = {462, -78}, .depth = Depth::above("mc_Receiver")},
};

const FirearmSheet firearm{
    .symbol = "mp40_All",
    .defaults = {.magazineCapacity = 32,
                 .simulateSmokeEffects = true,
                 .enableCameraFlash = true,
                 .enableFlashPulsate = true},
    .bolt = {.open = HandleStop::back(395),
             .lock = HandleStop::back(225),
             .boltRackBackSound = "MP40_CH_Back",
             .boltLockForwardSound = "sten_CH_Forward_Quiet"},
    .chamber = {.bulletOffsetToBolt = 261, .stagingBelow = 0.401, .stagingBulletRotation = -1, .ejection = ejection},
    .trigger = {.pulled = 10, .dryFireSound = "MP40_Dry_Fire"},
    .shot = {.fireSound = "MP40_Fire",
             .recoil = shouldered,
             .flash = {.endTime = 200ms},
             .puff = {.at = {1470, -175}, .width = 1226.4, .height = 588.7, .scatter = {0, 200}},
             .torch = TorchStyle::burst},
};

const SubmachineGunSheet mp40{
    .mechanism = {.firearm = firearm,
                  .cycle = {.closes = 60ms,
                            .opens = 40ms,
                            .settles = 10ms,
                            .emptyStrokeSound = "MP40_CH_Forward",
                            .jamsOneIn = 135,
                            .jams = OpenBoltCycle::Jams::onlyOnARound},
                  .lockout = {.others = {"mc_hitbox_Reload"}, .handleRests = 100ms}},
    .magazine = {.dropped = {.y = 40},
                 .dropTime = 500ms,
                 .insertTime = 500ms,
                 .magReleaseButtonSound = "MP40_Mag_Release",
                 .magEjectSound = "MP40_Mag_Out",
                 .magInsertSound = "MP40_Mag_In",
                 .swipe = swipeOnMagazine},
    .earlyLetGo = EarlyLetGo::slamFires,
};

const HandleSafetySheet safety{
    .notches = {{.end = SafetyNotch::End::rear, .within = 20, .play = 5, .frame = "saferear"},
                {.end = SafetyNotch::End::front, .within = 5, .play = 5}},
    .safetyOnSound = "MP40_CH_Up",
    .safetyOffSound = "MP40_CH_Down",
};

constexpr Duration stockTurnTime = 1500ms;
constexpr double shoulderPadTurn = 85;
const FlipSheet foldingStock{
    .part = "mc_Stock_All",
    .hitBox = "mc_hitbox_StockFold",
    .turn = -170,
    .sound = "MP40_Stock_Fold",
    .time = stockTurnTime,
    .slack = 0,
};

constexpr int springCoils = 4;

} // namespace

mp40_All::mp40_All(WeaponHost& host)
    : SubmachineGun(host, mp40), spring(*this, springCoils),
      safety_(*this, safety, [] { return FiringMode::automatic; }), stock_(*this, foldingStock) {
    wireStock();
    wireMagRelease();
    reportTouches();
}

void mp40_All::report(Readout& readout) const {
    readout.flag("holdingGrip", holdingGrip());
    readout.flag("stockIsFolded", stock_.isFlipped());
    readout.flag("stockIsAnimating", stock_.isSwinging());
    SubmachineGun::report(readout);
}

void mp40_All::boltMoved() {
    spring.compressSpring();
}

void mp40_All::chooseRecoil() {
    shot.recoil.sheet = holdingGrip() ? shouldered : fromTheHip;
    surroundings.device.debug(holdingGrip() ? "holdingGrip = true" : "holdingGrip = false");
}

void mp40_All::wireStock() {
    // The button clicks even while the stock is swinging.
    stock_.hitBox.on(Touch::tap, scope, [button = sound("ak_FS_Button")] { button.play(); });
    stock_.flipping.listen(scope, [this, &pad = stock_.part["mc_Stock_Shoulder_Pad"]] {
        scope.tween(pad, stockTurnTime, {.rotation = stock_.isFlipped() ? shoulderPadTurn : 0});
    });
}

void mp40_All::wireMagRelease() {
    Clip& pressed = (*this)["mc_Mag_Release"];
    const auto tweenMagReleasePush = [&pressed] { pressed.show(); };
    const auto resetMagRelease = [&pressed] { pressed.hide(); };
    magazine.releaseWorked.listen(scope, tweenMagReleasePush);
    magazine.inserting.listen(scope, tweenMagReleasePush);
    magazine.releaseBox.on(Touch::out, scope, resetMagRelease);
    on(Touch::end, scope, resetMagRelease);
}

void mp40_All::reportTouches() {
    const auto report = [&device = surroundings.device](std::string_view line) {
        return [&device, line] { device.debug(line); };
    };
    trigger.hitBox.on(Touch::end | Touch::out, scope, report("trigger touch end"));
    on(Touch::end, scope, report("stage touch end"));
    handleRested().listen(scope, report("delayed call makeCHHitboxVisible()"));
}

} // namespace armavox
