#pragma once

#include <filesystem>

namespace armavox {

/// `armavox` under `$XDG_DATA_HOME`, or under `~/.local/share` where that is not set.
std::filesystem::path userDataFolder();

std::filesystem::path runningProgram();

/// The baked pictures, sounds and fonts: `data` beside a program in its build folder, `../share/armavox` from an
/// installed one. Throws if there is neither.
std::filesystem::path bakedDataFolder(const std::filesystem::path& program = runningProgram());

} // namespace armavox
