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

} // namespace armavox
