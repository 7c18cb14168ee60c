#include "weapons/common/effects/ShotEffects.h"

namespace armavox {

ShotEffects::ShotEffects(StageGun& gun, const Shot& shot)
    : recoil(gun, shot.recoil), flash(gun, shot.flash), barrelSmoke(gun[shot.barrelSmoke], gun.scope),
      torch(gun, shot.torch), gun_(gun), puffs_(gun, shot.puff), fireSound_(gun.sound(shot.fireSound)),
      fireSoundSilenced_(gun.sound(shot.fireSoundSilenced)), fireBurstInitialX_(flash.clip.x()),
      muzzleSmokeInitialX_(barrelSmoke.clip.x()) {
    if (!shot.gapFlash.empty())
        gapFlash.emplace(gun, shot.flash, shot.gapFlash);
}

void ShotEffects::fire(WithPuff withPuff) {
    recoil.kick([this] { forwardRecoil(); });
    kicking();
    torch.shot();
    if (gun_.options.simulateSmokeEffects && withPuff == WithPuff::yes)
        puffs_.blow(muzzleOffsetX_);
    if (muzzle == Muzzle::bare)
        flash.burst();
    // Nothing on the muzzle stops the gas that escapes behind it.
    if (gapFlash && muzzle == Muzzle::bare)
        gapFlash->burstWith(flash);
    else if (gapFlash)
        gapFlash->burst();
    barrelSmoke.stopBarrelSmokeAnimation();
    (muzzle == Muzzle::silencer ? fireSoundSilenced_ : fireSound_).play();
}

void ShotEffects::moveMuzzle(double offsetX) {
    muzzleOffsetX_ = offsetX;
    flash.clip.setX(fireBurstInitialX_ + offsetX);
    barrelSmoke.clip.setX(muzzleSmokeInitialX_ + offsetX);
}

void ShotEffects::forwardRecoil() {
    flash.die();
    if (gapFlash)
        gapFlash->die();
    torch.recoilPeaked();
    barrelSmoke.stopBarrelSmokeAnimation();
    if (gun_.options.simulateSmokeEffects)
        barrelSmoke.startAfter(1s);
}

} // namespace armavox
