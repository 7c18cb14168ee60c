#include "weapons/common/gun/Firearm.h"

namespace armavox {

Firearm::Firearm(WeaponHost& host, const FirearmSheet& sheet)
    : StageGun(host, sheet.symbol, sheet.defaults), action(*this, sheet.bolt, [this] { monitorBoltActivity(); }),
      chamber(*this, sheet.chamber), trigger(
                                         *this, sheet.trigger, [this] { fl_FireTheGun(); }, [this] { fl_StopFire(); }),
      shot(*this, sheet.shot) {}

void Firearm::killAllEventMonitors() {
    shot.barrelSmoke.stopBarrelSmokeAnimation();
    StageGun::killAllEventMonitors();
}

void Firearm::unloadMagOnStart() {
    bulletCount = 0;
    chamber.empty();
}

std::optional<std::string> Firearm::field(std::string_view name) const {
    if (auto flag = flagField(name, {
                                        {"roundHasEjected", chamber.roundHasEjected},
                                        {"roundCanTweenUp", chamber.roundCanTweenUp},
                                        {"silencerEquiped", shot.muzzle == Muzzle::silencer},
                                    }))
        return flag;
    const auto number = numberField(name, {
                                              {"chargingHandleClosed", action.chargingHandleClosed},
                                              {"chargingHandleOpen", action.chargingHandleOpen},
                                              {"chargingHandleLock", action.chargingHandleLock},
                                              {"boltClosedX", action.boltClosedX},
                                              {"boltOpenX", action.boltOpenX},
                                              {"boltLockX", action.boltLockX},
                                              {"chamberBulletX", chamber.chamberBulletX},
                                              {"chamberBulletY", chamber.chamberBulletY},
                                              {"stagingBulletY", chamber.stagingBulletY},
                                              {"silencerEquipedX", shot.muzzleOffsetX()},
                                          });
    return number ? number : StageGun::field(name);
}

} // namespace armavox
