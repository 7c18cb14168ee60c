#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace armavox {

/// A driver script, cut in two at its line `# measure`.
struct Scene {
    std::string name;
    std::string setUp;
    std::string action;
    std::string screen; ///< the label of the one on which the action begins
};

/// In alphabetical order. Throws, naming the file, if one lacks the mark or fails before it.
std::vector<Scene> readScenes(const std::filesystem::path& folder);

} // namespace armavox
