#pragma once

#include "bake_sounds/dsp/Random.h"
#include "bake_sounds/recipe/Arguments.h"

namespace armavox::synth {

/// Carries out a `then` line. docs/sound.md lists the effects and their settings.
void applyEffect(const std::string& name, Signal& signal, Arguments& arguments, Random& random);

} // namespace armavox::synth
