#include "weapons/special/flamethrower/FuelTanks.h"

namespace armavox {

FuelTanks::FuelTanks(StageGun& gun, Action beforeSwap)
    : clip(gun["mc_Tanks"]), hoseMask(gun["mask_Hose"]), hose(gun["mc_Hose"]), looseHose(gun["mc_HoseLoose"]),
      tanksInitialY(clip.y()), hoseMaskLoaded{.x = hoseMask.x(), .y = hoseMask.y()}, scope_(gun.scope),
      beforeSwap_(std::move(beforeSwap)), hoseOutSound_(gun.sound("M2Flamethrower_Hose_Out")),
      hoseInSound_(gun.sound("M2Flamethrower_Hose_In")), refillSound_(gun.sound("M2Flamethrower_Tanks_Refill")) {
    gun["mc_hitbox_Tanks"].on(Touch::begin, scope_, [this] { fl_TankTouchBegin(); });
}

void FuelTanks::unloadMagazine() {
    hoseOutSound_.play();
    channel_ = refillSound_.play();
    scope_.tween(hoseMask, 300ms, hoseMaskStaging);
    dropHose(300ms);
    scope_.tween(clip, 600ms, {.y = tanksInitialY + drop}).delay(300ms);
    intialLoad_ = tanksReloading_ = true;
}

void FuelTanks::burnOneUnit() {
    if (hasFuel())
        --fuelCount_;
}

void FuelTanks::fl_TankTouchBegin() {
    if (intialLoad_)
        tweenUpTanks();
    else if (!tanksReloading_)
        reloadTanks();
}

void FuelTanks::reloadTanks() {
    beforeSwap_();
    tanksReloading_ = true;
    fuelCount_ = 0;
    channel_ = hoseOutSound_.play();
    dropHose(500ms);
    scope_.tween(hoseMask, 500ms, hoseMaskStaging).then([this] { tweenDownTanks(); });
}

void FuelTanks::tweenDownTanks() {
    channel_ = refillSound_.play();
    scope_.tween(clip, 1s, {.y = tanksInitialY + drop, .alpha = 0}).then([this] { tweenUpTanks(); });
}

void FuelTanks::tweenUpTanks() {
    intialLoad_ = false;
    scope_.tween(clip, 1s, {.y = tanksInitialY, .alpha = 1}).then([this] { connectHose(); });
}

void FuelTanks::dropHose(Duration time) {
    scope_.tween(hose, time, {.alpha = 0});
    scope_.tween(looseHose, time, {.alpha = 1});
}

void FuelTanks::connectHose() {
    scope_.tween(hose, 500ms, {.alpha = 1});
    scope_.tween(looseHose, 500ms, {.alpha = 0});
    scope_.tween(hoseMask, 500ms, hoseMaskLoaded).then([this] { finishReload(); });
    scope_.after(150ms, [this] { channel_ = hoseInSound_.play(); });
}

void FuelTanks::finishReload() {
    tanksReloading_ = false;
    fuelCount_ = fuelCapacity;
}

} // namespace armavox
