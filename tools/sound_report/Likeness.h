#pragma once

#include "bake_sounds/recipe/Cookbook.h"
#include "sound_report/Figures.h"

#include <map>
#include <string>

namespace armavox::report {

/// Of each kind of handling sound that several guns make ("magout", "chback"), the recipes of the guns' own.
std::map<std::string, std::vector<const synth::Recipe*>> handlingByKind(const synth::Cookbook& cookbook);

/// How far a baked sound lies from its recipe baked again with other noise, the farthest of a few bakes: what two
/// sounds differ by from chance alone, as a listener hears them.
double floorOf(const Samples& baked, const synth::Recipe& recipe, const synth::Cookbook& cookbook);

/// Two guns' sounds of one kind are told apart when they lie farther apart than either lies from itself baked again.
struct Pair {
    std::string a, b;
    double distance;
    double floor;

    bool toldApart() const { return distance > floor; }
};

/// Every pair of guns' sounds of one kind, the nearest first; `floors` and `sounds` hold each by its name.
std::vector<Pair> pairsOf(const std::vector<const synth::Recipe*>& recipes, const std::map<std::string, double>& floors,
                          const std::map<std::string, Samples>& sounds);

} // namespace armavox::report
