#include "weapons/pistols/p38/P38_All.h"

#include <algorithm>

namespace armavox {
namespace {

const DoubleActionPistolSheet p38{
    .symbol = "P38_All",
    .magazineCapacity = 8,
    .round = "bullet9mm",
    .bulletOffsetToBolt = 312,
    .boltRackBackSound = "p38_Slide_Back",
    .boltLockForwardSound = "p38_Slide_Forward",
    .fireSound = "p38_Fire",
    .fireSelectSound = "p38_FireSelector",
    .safetyOffRotation = -60,
    .trigger = {.pulled = 50, .dryFireSound = "DryFire1911"},
    .lock = {.hammer = {.cockedBy = 56, .cockingGunSound = "p38_Hammer_Cock", .decockingGunSound = "p38_Hammer_DeCock"},
             .triggerRestingBack = 35},
    .magazine = {.dropped = {.x = -28, .y = 956},
                 .magReleaseButtonSound = "p38_MagRelease",
                 .magEjectSound = "p38_Mag_Out",
                 .magInsertSound = "p38_Mag_In",
                 .swipe = {.down = MagazineSwipe::Down::drops},
                 .seeThrough = SeeThrough{.alpha = 0.3, .returnDelay = 500ms}},
    .puffX = 1500,
    .chamberSmoke = {.at = {-39, -154}},
    .barrelSmoke = "mc_Barrel.mc_BarrelSmoke",
};

constexpr double barrelMaxTravel = 65;
constexpr double catchPressed = 8;

} // namespace

P38_All::P38_All(WeaponHost& host)
    : DoubleActionPistol(host, p38), slideStop(*this, slide), barrel_((*this)["mc_Barrel"]),
      magRelease_((*this)["mc_MagRelease"]), barrelClosedX_(barrel_.x()) {
    wireSlideStop();
    wireMagazineCatch();
}

void P38_All::wireSlideStop() {
    const Sound boltReleaseDownSound = sound("p38_SlideLock");
    slide.canDrag = [this] { return !slideStop.userManuallyLockingBolt(); };
    slideStop.hitBox.on(Touch::begin, scope, [this] { magazine.fl_ResetInitialMagTouch(); });
    slideStop.locked.listen(scope, [this, boltReleaseDownSound] {
        boltReleaseDownSound.play();
        selector.showBoxes(true);
    });
    slideStop.released.listen(scope, [this, boltReleaseDownSound] {
        boltReleaseDownSound.play();
        tweenChargingHandleClosed();
    });
}

void P38_All::wireMagazineCatch() {
    const auto press = [this](Duration hold, Duration tweenMagReleaseTime) {
        scope.tween(magRelease_, 100ms, {.rotation = catchPressed}).then([this, hold, tweenMagReleaseTime] {
            scope.tween(magRelease_, tweenMagReleaseTime, {.rotation = 0}).delay(hold);
        });
    };
    magazine.dropping.listen(scope, [press] { press(100ms, 100ms); });
    magazine.inserting.listen(scope, [press] { press(0ms, 400ms); });
}

void P38_All::monitorBoltActivity() {
    barrel_.setX(barrelClosedX_ - std::min(action.drawn(), barrelMaxTravel));
    DoubleActionPistol::monitorBoltActivity();
}

std::optional<std::string> P38_All::field(std::string_view name) const {
    const auto own = flagField(name, {{"userManuallyLockingBolt", slideStop.userManuallyLockingBolt()}});
    return own ? own : DoubleActionPistol::field(name);
}

} // namespace armavox
