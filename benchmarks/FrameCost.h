#pragma once

#include "Scene.h"
#include "Timing.h"

namespace armavox {

struct FrameCost {
    int frames = 0;
    int quads = 0;            ///< at most
    double stagesCovered = 0; ///< at most
    Spread ownWork;           ///< handling input, updating, and building the draw list
    Spread withRenderer;      ///< that, and loading pictures, lettering texts and queueing quads
    Spread wholeFrame;
    Spread bare;
    double ratio = 0; ///< of the time that the app and the bare window took in all, over the same frames
};

/// The bare window repeats a frame straight after the app, so that both meet the same machine.
FrameCost measureFrameCost(const Scene& scene);

} // namespace armavox
