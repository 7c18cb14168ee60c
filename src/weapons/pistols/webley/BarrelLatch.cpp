#include "weapons/pistols/webley/BarrelLatch.h"

namespace armavox {

BarrelLatch::BarrelLatch(StageGun& gun)
    : scope_(gun.scope), stirrup_(gun["mc_Release"]), releaseOpenSound_(gun.sound("webley_Release_Open")),
      releaseCloseSound_(gun.sound("webley_Release_Close")) {
    Clip& hitBox = gun["mc_hitbox_Reload"];
    hitBox.on(Touch::begin, scope_, [this] { fl_ReloadMagazine(); });
    hitBox.on(Touch::end | Touch::out, scope_, [this] { fl_ReleaseReload(); });

    // Once another finger has gone to work, the latch stays back until the barrel shuts.
    const auto leaveBack = [this] { beganOnReload_ = false; };
    gun["mc_Barrel"].on(Touch::begin, scope_, leaveBack);
    gun["mc_hitbox_Trigger"].on(Touch::begin, scope_, leaveBack);
    gun.on(Touch::end, scope_, leaveBack);
}

void BarrelLatch::snap() {
    openCoverRelease();
    scope_.after(100ms, [this] { lockReceiverCover(); });
}

void BarrelLatch::fl_ReloadMagazine() {
    releaseOpenSound_.play();
    openCoverRelease();
    beganOnReload_ = true;
    pressed();
}

void BarrelLatch::fl_ReleaseReload() {
    if (!std::exchange(beganOnReload_, false))
        return;
    lockReceiverCover();
    releaseCloseSound_.play();
}

void BarrelLatch::openCoverRelease() {
    scope_.tween(stirrup_, 100ms, {.rotation = -18});
}

void BarrelLatch::lockReceiverCover() {
    scope_.tween(stirrup_, 50ms, {.rotation = 0});
    returned();
}

} // namespace armavox
