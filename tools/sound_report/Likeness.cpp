#include "sound_report/Likeness.h"

#include "bake_sounds/Mastering.h"
#include "sound_report/Guns.h"

#include <algorithm>

namespace armavox::report {
namespace {

/// Enough that the floor is the far edge of chance's spread, not its middle.
constexpr int rebakes = 3;

/// Quantised as the baker writes it, so that a bake and its file are alike to the last bit.
Samples monoOfBake(const Samples& interleaved) {
    Recording recording;
    recording.samples.reserve(interleaved.size());
    for (const float sample : interleaved)
        recording.samples.push_back(
            static_cast<std::int16_t>(std::lround(std::clamp(sample, -1.0f, 1.0f) * Recording::fullScale)));
    return monoOf(recording);
}

} // namespace

std::map<std::string, std::vector<const synth::Recipe*>> handlingByKind(const synth::Cookbook& cookbook) {
    std::map<std::string, std::vector<const synth::Recipe*>> kinds;
    for (const synth::Recipe* recipe : cookbook.sounds())
        if (isHandlingClass(recipe->heading.word) && gunOf(recipe->name) && recipe->name.find('_') != std::string::npos)
            kinds[kindOf(recipe->name)].push_back(recipe);
    std::erase_if(kinds, [](const auto& kind) { return kind.second.size() < 2; });
    for (auto& [kind, recipes] : kinds)
        std::ranges::sort(recipes, {}, &synth::Recipe::name);
    return kinds;
}

double floorOf(const Samples& baked, const synth::Recipe& recipe, const synth::Cookbook& cookbook) {
    // A sound of one take is baked as take 0; any other take of it is the same recipe with other noise.
    double farthest = 0;
    for (int take = 1; take <= rebakes; ++take)
        farthest = std::max(farthest, heardDistanceOf(baked, monoOfBake(synth::master(recipe, cookbook, take))));
    return farthest;
}

std::vector<Pair> pairsOf(const std::vector<const synth::Recipe*>& recipes, const std::map<std::string, double>& floors,
                          const std::map<std::string, Samples>& sounds) {
    std::vector<Pair> pairs;
    for (std::size_t i = 0; i < recipes.size(); ++i)
        for (std::size_t j = i + 1; j < recipes.size(); ++j) {
            const std::string &a = recipes[i]->name, &b = recipes[j]->name;
            pairs.push_back({.a = a,
                             .b = b,
                             .distance = heardDistanceOf(sounds.at(a), sounds.at(b)),
                             .floor = std::max(floors.at(a), floors.at(b))});
        }
    std::ranges::sort(pairs, {}, &Pair::distance);
    return pairs;
}

} // namespace armavox::report
