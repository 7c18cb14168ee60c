#pragma once

#include "platform/display/DrawList.h"

#include <array>

namespace armavox {

/// The quads of one frame, as a plain renderer would draw them. Of fixed size, to pass from process to process.
struct Load {
    /// In stage units, from the top left of the quad's picture and round by its top right.
    using Corners = std::array<Point, 4>;
    struct Placed {
        Corners corners;
        bool changesTexture = false; ///< it shows another picture than the quad before it
    };

    int quads = 0;
    double stagesCovered = 0; ///< the area of them all, as a multiple of the stage's
    std::array<Placed, 1000> placed;
};

/// What is masked or off the stage is left out. A text is one quad, about as large as its lettering.
Load loadOf(const DrawList& list);

} // namespace armavox
