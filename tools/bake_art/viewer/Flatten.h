#pragma once

#include <string>

namespace armavox {

class Workbench;

/// The drawing as an SVG document that any viewer shows rightly: materials and instances are inlined, and every clip
/// is on its first frame.
std::string flattened(const Workbench& workbench);

} // namespace armavox
