#pragma once

#include <iosfwd>
#include <string_view>

namespace armavox {

class Clip;

/// Carries out PATH.FIELD=VALUE, or FIELD=VALUE on `top` itself.
void applySetting(Clip& top, std::string_view setting);
/// A line for the clip and for each named clip in it, with its pose and size in its parent's units.
void printTree(const Clip& clip, std::ostream& out, int depth = 0);

} // namespace armavox
