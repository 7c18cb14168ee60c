#pragma once

#include "bake_art/pictures/Image.h"
#include "bake_art/pictures/PictureSource.h"
#include "platform/display/Symbol.h"

#include <optional>

namespace armavox {

/// A rendered picture, trimmed.
struct Raster {
    Image image;
    Rect rect; ///< what the image spans, in the units of its clip
};

/// Nothing, if the source paints nothing.
std::optional<Raster> rasterise(const PictureSource& source);
/// The image, and then each half of the one before, down to about 16 pixels.
std::vector<Image> levelsOf(Image image);
Coverage coverageOf(const Image& image);

} // namespace armavox
