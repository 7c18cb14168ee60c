#pragma once

#include <string>
#include <string_view>

namespace armavox {

class Simulation;

/// The present value, written bare, of what a script names: `screen`, `store.KEY`, `gun.mc_Bolt.x` and so on.
/// Throws if there is no such thing.
std::string readValue(Simulation& simulation, std::string_view what);

} // namespace armavox
