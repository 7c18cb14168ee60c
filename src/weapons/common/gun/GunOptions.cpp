#include "weapons/common/gun/GunOptions.h"

#include "weapons/common/gun/Readout.h"

namespace armavox {

void GunOptions::report(Readout& readout) const {
    readout.number("magazineCapacity", magazineCapacity);
    readout.flag("unlimitedAmmo", unlimitedAmmo);
    readout.flag("autoReload", autoReload);
    readout.flag("simulateJams", simulateJams);
    readout.flag("simulateSmokeEffects", simulateSmokeEffects);
    readout.flag("enableCameraFlash", enableCameraFlash);
    readout.flag("enableFlashPulsate", enableFlashPulsate);
    readout.flag("useAccelerometer", useAccelerometer);
    readout.flag("enableWiggleBelt", enableWiggleBelt);
    readout.flag("simulateOverHeating", simulateOverHeating);
}

} // namespace armavox
