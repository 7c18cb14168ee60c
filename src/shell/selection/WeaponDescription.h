#pragma once

#include <string_view>

namespace armavox {

/// What the carousel says of a weapon.
struct WeaponDescription {
    int number = 0; ///< in the catalogue
    std::string_view country;
    std::string_view year; ///< when this model was adopted or, failing that, first made
    std::string_view loadHeading = "CARTRIDGE";
    std::string_view load;
    std::string_view action;
    std::string_view capacity;
    std::string_view fact; ///< one line
};

/// Throws if the weapon has none.
const WeaponDescription& descriptionOf(int weaponNumber);

} // namespace armavox
