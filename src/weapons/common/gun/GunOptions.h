#pragma once

namespace armavox {

class Readout;

/// What the stage sets from the user's choices.
struct GunOptions {
    int magazineCapacity = 0; ///< rounds that one loading adds
    bool unlimitedAmmo = false;
    bool autoReload = false;
    bool simulateJams = true;
    bool simulateSmokeEffects = false;
    bool enableCameraFlash = false;
    bool enableFlashPulsate = false;
    bool useAccelerometer = true;
    bool enableWiggleBelt = false;
    bool simulateOverHeating = false;

    void report(Readout& readout) const;
};

} // namespace armavox
