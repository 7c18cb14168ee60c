#include "weapons/common/effects/ChamberSmoke.h"

namespace armavox {

void releaseChamberSmoke(StageGun& gun, const ChamberSmoke& sheet) {
    Random& random = gun.runtime.random;
    Clip& smoke = gun.addEffect(gun.runtime.art.symbol("m4_SmokeEffect"), sheet.depth);
    smoke.setPosition(sheet.at);
    smoke.set(sheet.size);
    gun.scope
        .tween(smoke["mc_ChamberSmokeChild"], 500ms,
               {.x = random.within(sheet.driftX), .y = random.within(sheet.driftY), .alpha = 0})
        .then([&smoke] { smoke.remove(); });
}

} // namespace armavox
