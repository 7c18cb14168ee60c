#pragma once

#include "bake_art/source/SvgFile.h"

/// The geometry of marked elements. Each `Transform` leads from the coordinates that the element is drawn in.
namespace armavox {

Transform readTransform(const Element& element);
Pose readRestPose(const Element& clip, const Transform& toParent);
Polygon readOutline(const Element& shape, const Transform& toClip);
Rect readMaskBox(const Element& rect, const Transform& toClip);
TextField readTextField(const Element& text, const Transform& toClip);

} // namespace armavox
