#pragma once

#include <string_view>

namespace armavox {

/// Where an effect goes in a gun's drawing order.
struct Depth {
    enum class Side { above, below };

    Side side = Side::above;
    std::string_view part; ///< empty: all of the gun

    static constexpr Depth above(std::string_view part) { return {Side::above, part}; }
    static constexpr Depth below(std::string_view part) { return {Side::below, part}; }
    static constexpr Depth top() { return above({}); }
    static constexpr Depth bottom() { return below({}); }
};

} // namespace armavox
