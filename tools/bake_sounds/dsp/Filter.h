#pragma once

#include "bake_sounds/dsp/Signal.h"

#include <algorithm>

namespace armavox::synth {

/// A two-pole state-variable filter, which stays stable however fast it is retuned.
class Filter {
public:
    struct Output {
        double low, band, high;
    };

    explicit Filter(double hertz, double q = std::numbers::sqrt2 / 2) : damping_(1 / q) { tune(hertz); }

    void tune(double hertz) {
        slope_ = std::tan(pi * std::min(hertz / sampleRate, 0.45));
        scale_ = 1 / (1 + slope_ * (damping_ + slope_));
    }

    Output operator()(double input) {
        const double high = (input - (damping_ + slope_) * bandState_ - lowState_) * scale_;
        const double band = bandState_ + slope_ * high;
        const double low = lowState_ + slope_ * band;
        bandState_ = band + slope_ * high;
        lowState_ = low + slope_ * band;
        return {low, band * damping_, high};
    }

private:
    double damping_;
    double slope_ = 0;
    double scale_ = 1;
    double bandState_ = 0;
    double lowState_ = 0;
};

/// Passes what lies between two frequencies.
class Band {
public:
    Band(double low, double high) : bottom_(low), top_(high) {}

    void tuneTop(double hertz) { top_.tune(hertz); }
    double operator()(double input) { return top_(bottom_(input).high).low; }

private:
    Filter bottom_;
    Filter top_;
};

} // namespace armavox::synth
