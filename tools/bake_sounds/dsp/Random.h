#pragma once

#include "bake_sounds/dsp/Signal.h"

#include <cstdint>
#include <string_view>

namespace armavox::synth {

/// Draws that depend on the seed alone; the standard distributions differ from library to library.
class Random {
public:
    explicit Random(std::string_view seed) {
        for (const unsigned char letter : seed)
            state_ = next() + letter;
    }

    double between(double least, double most) {
        return least + (most - least) * (static_cast<std::uint32_t>(next()) / 0x1p32);
    }
    double noise() { return between(-1, 1); }
    /// Every octave is as likely as the next.
    double pitchBetween(double low, double high) { return low * std::pow(high / low, between(0, 1)); }
    /// Whether something that happens `rate` times a second happens in this sample.
    bool happens(double rate) { return between(0, sampleRate) < rate; }

private:
    /// SplitMix64: noise takes a draw for every sample, so it has to be quick.
    std::uint64_t next() {
        std::uint64_t bits = state_ += 0x9e3779b97f4a7c15;
        bits = (bits ^ (bits >> 30)) * 0xbf58476d1ce4e5b9;
        bits = (bits ^ (bits >> 27)) * 0x94d049bb133111eb;
        return bits ^ (bits >> 31);
    }

    std::uint64_t state_ = 0;
};

/// A value that wanders smoothly within ±1, turning about `rate` times a second.
class Wander {
public:
    Wander(double rate, Random& random) : random_(random), step_(rate / sampleRate), to_(random.noise()) { turn(); }

    double next(int samples = 1) {
        if ((progress_ += samples * step_ * pace_) >= 1)
            turn();
        return std::lerp(from_, to_, progress_ * progress_ * (3 - 2 * progress_));
    }

private:
    void turn() {
        from_ = to_;
        to_ = random_.noise();
        pace_ = random_.between(0.6, 1.6);
        progress_ = 0;
    }

    Random& random_;
    double step_;
    double to_;
    double from_ = 0;
    double pace_ = 1;
    double progress_ = 0;
};

} // namespace armavox::synth
