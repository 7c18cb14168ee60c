#include "bake_sounds/recipe/RecipeFile.h"

#include <algorithm>
#include <fstream>
#include <span>
#include <sstream>

namespace armavox::synth {
namespace {

using Words = std::span<const std::string>;

/// A comment starts with a word, so that `F#4` is a note.
std::vector<std::string> wordsOf(const std::string& line) {
    std::istringstream in(line);
    std::vector<std::string> words;
    for (std::string word; in >> word && !word.starts_with('#');)
        words.push_back(word);
    return words;
}

const std::string& nameAt(Words words, std::size_t index, const std::string& what) {
    const auto isNameLetter = [](unsigned char letter) { return std::isalnum(letter) || letter == '_'; };
    if (index >= words.size() || !std::ranges::all_of(words[index], isNameLetter))
        throw std::invalid_argument("expected " + what + " after \"" + words[index - 1] + "\"");
    return words[index];
}

std::vector<Setting> settingsOf(Words words) {
    std::vector<Setting> settings;
    for (const std::string& word : words) {
        const std::size_t equals = word.find('=');
        if (equals == std::string::npos)
            throw std::invalid_argument("expected name=value, found \"" + word + "\"");
        const std::string name = word.substr(0, equals);
        if (std::ranges::count(settings, name, &Setting::name) > 0)
            throw std::invalid_argument("\"" + name + "\" is set twice");
        settings.push_back({name, word.substr(equals + 1)});
    }
    return settings;
}

bool isHeading(Words words) {
    return words[0] == "sound" || words[0] == "preset";
}

Line headingOf(Words words, const std::string& place) {
    if (words[0] == "preset")
        return {place, "", settingsOf(words.subspan(2))};
    return {place, nameAt(words, 2, "a class"), settingsOf(words.subspan(3))};
}

Step stepOf(Words words, const std::string& place) {
    const bool isEffect = words[0] == "then";
    return {{place, nameAt(words, 1, isEffect ? "an effect" : "a voice"), settingsOf(words.subspan(2))},
            isEffect ? "" : words[0]};
}

void readBars(Recipe& recipe, Words words) {
    if (recipe.steps.empty() || recipe.steps.back().isEffect())
        throw std::invalid_argument("notes must follow the layer that plays them");
    if (words.back() != "|")
        throw std::invalid_argument("a line of notes must end with a bar line");
    for (const std::string& word : words)
        recipe.steps.back().phrase.read(word);
}

void readLine(Recipe& recipe, Words words, const std::string& place) {
    if (isHeading(words))
        recipe.heading = headingOf(words, place);
    else if (words[0] == "|")
        readBars(recipe, words);
    else
        recipe.steps.push_back(stepOf(words, place));

    for (const std::string& word : words)
        recipe.text += word + ' ';
}

} // namespace

std::vector<Recipe> readRecipeFile(const std::filesystem::path& file) {
    std::ifstream in(file);
    if (!in)
        throw RecipeError(file, "cannot be read");

    std::vector<Recipe> recipes;
    int number = 0;
    for (std::string line; std::getline(in, line);) {
        const std::string where = file.string() + ":" + std::to_string(++number);
        const auto words = wordsOf(line);
        if (words.empty())
            continue;
        if (isHeading(words))
            recipes.push_back({.name = blaming(where, [&] { return nameAt(words, 1, "a name"); })});
        if (recipes.empty())
            throw RecipeError(where, "expected \"sound\" or \"preset\"");
        const std::string place = where + ": in " + recipes.back().name;
        blaming(place, [&] { readLine(recipes.back(), words, place); });
    }
    return recipes;
}

} // namespace armavox::synth
