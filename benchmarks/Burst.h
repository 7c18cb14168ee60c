#pragma once

#include "Scene.h"

namespace armavox {

/// A burst as it is heard in the app's mix.
struct BurstSound {
    int shots = 0;
    Milliseconds meanPeriod;
    Milliseconds worstError; ///< of one gap between shots, against the stated period
    double peak = 0;         ///< in dB of full scale
    int clippedSamples = 0;
};

/// Records the scene, and finds each shot in the recording by the likeness of its crack.
BurstSound measureBurst(const Scene& scene);

} // namespace armavox
