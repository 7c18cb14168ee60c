#pragma once

#include "bake_sounds/dsp/Signal.h"

namespace armavox::synth {

/// A solid part, as a set of inharmonic resonances. They follow from the pitch alone, so a part keeps its voice in
/// every sound that it takes part in.
struct ModalBody {
    /// Of the lowest resonance, in hertz.
    double pitch = 1500;
    /// The seconds that it takes to die; higher resonances die sooner.
    double ring = 0.06;
    /// At 1 the high resonances are as strong as the low; towards 0 they vanish.
    double bright = 0.7;
    /// A few give a clear note, dozens a clack.
    int modes = 40;

    Samples answerTo(Samples force) const;
};

} // namespace armavox::synth
