#pragma once

#include "platform/display/Orientation.h"

#include <optional>
#include <string_view>

namespace armavox {

class SettingsStore;

inline constexpr std::string_view orientationKey = "rotate180Data";

/// The orientation that every screen shares. Nothing if the store holds a number that names none.
std::optional<Orientation> readOrientation(const SettingsStore& store);
void writeOrientation(SettingsStore& store, Orientation orientation);

} // namespace armavox
