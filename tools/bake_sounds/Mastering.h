#pragma once

#include "bake_sounds/dsp/Signal.h"
#include "bake_sounds/recipe/Cookbook.h"

namespace armavox::synth {

/// The finished sound, interleaved: rendered, brought to the level of its class, trimmed or looped, and inspected.
Samples master(const Recipe& sound, const Cookbook& cookbook);

} // namespace armavox::synth
