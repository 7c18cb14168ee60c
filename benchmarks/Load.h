#pragma once

#include "platform/display/DrawList.h"

namespace armavox {

/// How much a frame gives the GPU to do.
struct Load {
    int quads = 0;
    double stagesCovered = 0; ///< the area of them all, as a multiple of the stage's
};

/// What is masked or off the stage does not count. A text counts as one quad the size of its field.
Load loadOf(const DrawList& list);

} // namespace armavox
