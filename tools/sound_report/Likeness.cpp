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

std::map<std::string, std::vector<std::string>> handlingByKind(const synth::Cookbook& cookbook) {
    std::map<std::string, std::vector<std::string>> kinds;
    for (const synth::Recipe* recipe : cookbook.sounds())
        if (isHandlingClass(recipe->heading.word) && gunOf(recipe->name) && recipe->name.find('_') != std::string::npos)
            kinds[kindOf(recipe->name)].push_back(recipe->name);
    std::erase_if(kinds, [](const auto& kind) { return kind.second.size() < 2; });
    for (auto& [kind, names] : kinds)
        std::ranges::sort(names);
    return kinds;
}

double floorOf(const Samples& baked, const synth::Recipe& recipe, const synth::Cookbook& cookbook) {
    // A sound of one take is baked as take 0; any other take of it is the same recipe with other noise.
    double farthest = 0;
    for (int take = 1; take <= rebakes; ++take)
        farthest = std::max(farthest, heardDistanceOf(baked, monoOfBake(synth::master(recipe, cookbook, take))));
    return farthest;
}

std::vector<Pair> pairsOf(const std::vector<std::string>& names, const std::map<std::string, double>& floors,
                          const std::map<std::string, Samples>& sounds) {
    std::vector<Pair> pairs;
    for (std::size_t i = 0; i < names.size(); ++i)
        for (std::size_t j = i + 1; j < names.size(); ++j)
            pairs.push_back({.a = names[i],
                             .b = names[j],
                             .distance = heardDistanceOf(sounds.at(names[i]), sounds.at(names[j])),
                             .floor = std::max(floors.at(names[i]), floors.at(names[j]))});
    std::ranges::sort(pairs, {}, &Pair::distance);
    return pairs;
}

} // namespace armavox::report
