#pragma once

#include "bake_art/pictures/PictureSource.h"
#include "bake_art/source/Drawing.h"

namespace armavox {

/// The source of one picture: neighbouring elements of a symbol, each still inside the groups that it is drawn in.
/// `resolution` is in pixels to a unit of the symbol.
PictureSource pictureOf(const std::vector<Element>& run, const Drawing& drawing, const Transform& symbolToClip,
                        double resolution);

} // namespace armavox
