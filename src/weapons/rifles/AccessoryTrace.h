#pragma once

#include "weapons/common/panel/AccessoryPanel.h"

namespace armavox {

/// Writes the accessory's stored code to the debug output, once it is placed and after each click.
void traceState(AccessoryPanel& panel, Accessory& accessory, const std::string& name);
/// The same, but also when its key has been read, and each click is announced.
void traceFully(AccessoryPanel& panel, Accessory& accessory, const std::string& name);

} // namespace armavox
