#pragma once

#include "bake_sounds/recipe/Recipe.h"

#include <filesystem>

namespace armavox::synth {

/// The sounds and presets of one `.sounds` file; docs/sound.md gives the format.
std::vector<Recipe> readRecipeFile(const std::filesystem::path& file);

} // namespace armavox::synth
