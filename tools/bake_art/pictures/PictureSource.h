#pragma once

#include "platform/display/Geometry.h"

#include <string>

namespace armavox {

/// All that a picture's look depends on, and so the key under which it is cached.
struct PictureSource {
    std::string svg; ///< a fragment that needs nothing else, in the units of the picture's clip
    Point density;   ///< pixels to a unit, across and down
};

} // namespace armavox
