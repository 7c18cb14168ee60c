#pragma once

#include "Load.h"
#include "Scene.h"
#include "Timing.h"

namespace armavox {

struct FrameCost {
    Load heaviest;
    Spread ownWork; ///< handling input, updating, and building the draw list
    Spread wholeFrame;
    Spread bare;
};

/// Each frame of the scene's action is followed at once by the bare window's, so that both meet the same machine.
FrameCost measureFrameCost(const Scene& scene);

} // namespace armavox
