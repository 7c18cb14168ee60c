#include "bake_sounds/recipe/Cookbook.h"

#include "bake_sounds/recipe/RecipeFile.h"
#include "bake_sounds/voices/Voices.h"

#include <algorithm>
#include <set>

namespace armavox::synth {

Cookbook::Cookbook(const std::filesystem::path& folder) {
    std::set<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
        if (entry.path().extension() == ".sounds")
            files.insert(entry.path());
    for (const auto& file : files)
        for (const Recipe& recipe : readRecipeFile(file))
            add(recipe);
}

void Cookbook::add(const Recipe& recipe) {
    if (findVoice(recipe.name))
        throw RecipeError(recipe.heading.place, "the name is taken by a voice");
    if (const auto [entry, added] = recipes_.emplace(recipe.name, recipe); !added)
        throw RecipeError(recipe.heading.place, "the name is taken at " + entry->second.heading.place);
}

std::vector<const Recipe*> Cookbook::sounds() const {
    std::vector<const Recipe*> sounds;
    for (const auto& [name, recipe] : recipes_)
        if (!recipe.isPreset())
            sounds.push_back(&recipe);
    return sounds;
}

const Recipe* Cookbook::findPreset(const std::string& name) const {
    const auto found = recipes_.find(name);
    return found != recipes_.end() && found->second.isPreset() ? &found->second : nullptr;
}

std::string Cookbook::fullText(const Recipe& recipe, std::vector<const Recipe*> users) const {
    if (std::ranges::count(users, &recipe) > 0)
        throw RecipeError(recipe.heading.place, "the preset uses itself");
    users.push_back(&recipe);

    std::string text = recipe.text;
    for (const Step& step : recipe.steps)
        if (const Recipe* preset = step.isEffect() ? nullptr : findPreset(step.word))
            text += fullText(*preset, users);
    return text;
}

} // namespace armavox::synth
