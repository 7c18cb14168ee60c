#pragma once

#include "Timing.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace armavox {

/// What a scene's line `# burst SOUND MILLISECONDS` says of the one burst that it fires.
struct StatedBurst {
    std::string fireSound;
    Milliseconds period;
};

/// A driver script, cut in two at its line `# measure`, or else after the line that brings on its screen.
struct Scene {
    std::string name;
    std::string setUp;
    std::string action;
    bool onStage = false;
    std::optional<StatedBurst> burst;
};

/// In alphabetical order. Throws, naming the file, if one cannot be cut.
std::vector<Scene> readScenes(const std::filesystem::path& folder);

} // namespace armavox
