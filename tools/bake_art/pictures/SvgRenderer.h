#pragma once

#include "bake_art/pictures/Image.h"
#include "platform/display/Geometry.h"

#include <string>

/// `svg` is always a fragment: what would stand inside an <svg> element.
namespace armavox {

/// The pixels in `box`, once the fragment is scaled by `density`.
Image renderSvg(const std::string& svg, Point density, const PixelBox& box);
/// A snug box around all that the scaled fragment paints, shadows and glows included.
PixelBox inkBoxOf(const std::string& svg, Point density);
std::string svgRendererVersion();

} // namespace armavox
