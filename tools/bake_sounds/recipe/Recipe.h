#pragma once

#include "bake_sounds/recipe/Phrase.h"

#include <stdexcept>
#include <string>
#include <vector>

namespace armavox::synth {

/// `name=value`, the value still an expression.
struct Setting {
    std::string name;
    std::string value;
};

/// What every line of a recipe has: a word that says what it is, and settings.
struct Line {
    /// "file:line: in NAME", with which a fault is reported.
    std::string place;
    std::string word;
    std::vector<Setting> settings;
};

/// A layer adds a voice or preset at its `start`. An effect has no start and works on all that stands above it.
struct Step : Line {
    std::string start;
    Phrase phrase;

    bool isEffect() const { return start.empty(); }
};

/// A sound, whose heading's word is its class, or a preset, whose heading's settings are its parameters.
struct Recipe {
    std::string name;
    Line heading;
    std::vector<Step> steps;
    /// Without comments and layout, to tell whether it has changed.
    std::string text;

    bool isPreset() const { return heading.word.empty(); }
};

class RecipeError : public std::runtime_error {
public:
    RecipeError(const std::string& place, const std::string& fault) : std::runtime_error(place + ": " + fault) {}
};

/// Runs `work`. Faults are thrown as `std::invalid_argument` where they are found, and are given their place here.
template <typename Work>
auto blaming(const std::string& place, Work work) {
    try {
        return work();
    } catch (const std::invalid_argument& fault) {
        throw RecipeError(place, fault.what());
    }
}

} // namespace armavox::synth
