#include "weapons/machine_guns/GunMount.h"

namespace armavox {

GunMount::GunMount(Firearm& gun, const MountSheet& sheet, BipodClip* bipod)
    : tripod(gun["acc_Tripod"]), gun_(gun), sheet_(sheet), bipod_(bipod), unmounted_(gun.shot.recoil.sheet),
      tripodInitialX_(tripod.x()) {
    tripod.setInput(false);
    gun.shot.kicking.listen(gun.scope, [this] { kick(); });
}

void GunMount::chooseRecoil() {
    const bool onBipod = bipod_ && bipod_->bearsGun();
    gun_.shot.recoil.sheet = tripod.visible() ? sheet_.onTripod : onBipod ? sheet_.onBipod : unmounted_;
}

void GunMount::kick() {
    if (tripod.visible())
        animateDeployedTripodStart();
    if (bipod_ && (!tripod.visible() || sheet_.legs == MountSheet::Legs::alwaysKick))
        bipod_->animateDeployedBipodStart();
}

void GunMount::animateDeployedTripodStart() {
    const TripodKick& kick = sheet_.tripodKick;
    const Targets level{.x = tripodInitialX_ + kick.slide, .rotation = -gun_.shot.recoil.sheet.rotation};
    gun_.scope.tween(tripod, kick.out, level).then([this] {
        gun_.scope.tween(tripod, sheet_.tripodKick.back, {.x = tripodInitialX_, .rotation = 0});
    });
}

} // namespace armavox
