#pragma once

#include "bake_sounds/dsp/Random.h"

namespace armavox::synth {

/// The surroundings of a sound. Times are in seconds.
struct Reverb {
    double tail = 1;
    /// The strength of all reflections together, against the direct sound.
    double wet = 0.3;
    /// The reflections' upper edge in hertz, at first and when the tail has died: air swallows the highs.
    double high = 7000;
    double to = 700;
    /// When the first of three echoes off distant woods returns; 0 for none.
    double echo = 0;

    void applyTo(Signal& signal, Random& random) const;
};

} // namespace armavox::synth
