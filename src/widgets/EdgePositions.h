#pragma once

namespace armavox {

// The x of a control that is shown at an edge of the stage, or has slid off it.
inline constexpr double visibleRight = 965.5;
inline constexpr double hiddenRight = 1088;
inline constexpr double visibleLeft = 58.5;
inline constexpr double hiddenLeft = -64;

} // namespace armavox
