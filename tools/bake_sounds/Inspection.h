#pragma once

#include "bake_sounds/dsp/Signal.h"

namespace armavox::synth {

// Each takes a sound at its final level and throws `std::invalid_argument` if it is not fit to be played.

/// The limiter hides a small excess over full scale; a large one would be heard.
void inspectPeak(const Signal& signal);
/// Past its first `crack` seconds, a sound must keep under the limiter's ceiling; with no crack, nothing is asked.
void inspectCrack(const Signal& signal, double crack);
void inspectOffset(const Signal& signal);
/// A sound answers a touch, so it must not begin with silence.
void inspectStart(const Signal& signal);
/// It must have died away after `longest` seconds, where it is cut.
void inspectEnd(const Signal& signal, double longest);

} // namespace armavox::synth
