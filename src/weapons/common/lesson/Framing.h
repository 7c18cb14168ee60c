#pragma once

#include "platform/display/Clip.h"

/// Regions for a page's `view`. All are in the gun's units, and measure the gun as it stands when they are called.
namespace armavox::lesson {

/// All that is drawn of it.
Rect whole(const Clip& gun);
/// These parts or hit boxes, with a margin on every side.
Rect around(const Clip& gun, std::initializer_list<std::string_view> parts, double margin = 0);
/// What a direct part of the gun covers when it is moved to `pose`.
Rect reachOf(const Clip& part, const Targets& pose);
Rect widened(const Rect& region, double margin);
Rect joined(const Rect& one, const Rect& other);

/// Scales and moves `holder` so that `region` of it is centred in `room` and as large as fits.
void fit(Clip& holder, const Rect& region, const Rect& room);

} // namespace armavox::lesson
