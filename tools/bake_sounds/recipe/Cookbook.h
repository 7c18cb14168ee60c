#pragma once

#include "bake_sounds/recipe/Recipe.h"

#include <filesystem>
#include <map>

namespace armavox::synth {

/// Every recipe below a folder. Sounds and presets share one set of names across all files.
class Cookbook {
public:
    explicit Cookbook(const std::filesystem::path& folder);

    std::vector<const Recipe*> sounds() const;
    const Recipe* findPreset(const std::string& name) const;

    /// The text of the recipe and of every preset that it draws on. A preset that draws on itself is a fault.
    std::string fullText(const Recipe& recipe, std::vector<const Recipe*> users = {}) const;

private:
    void add(const Recipe& recipe);

    std::map<std::string, Recipe> recipes_;
};

} // namespace armavox::synth
