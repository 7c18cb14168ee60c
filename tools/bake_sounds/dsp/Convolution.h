#pragma once

#include "bake_sounds/dsp/Signal.h"

namespace armavox::synth {

/// `source` as two ears hear it in a place whose answer to a click is `response`.
Signal convolve(const Samples& source, const Signal& response);

} // namespace armavox::synth
