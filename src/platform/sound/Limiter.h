#pragma once

#include <array>
#include <span>

namespace armavox {

/// Keeps a stereo signal under a ceiling without distorting it: the signal is delayed a little, so that the gain
/// can glide down before a peak arrives. Anything quieter passes unchanged.
class Limiter {
public:
    static constexpr float ceiling = 0.97f;
    /// In sample frames; 1 ms.
    static constexpr int delay = 48;

    Limiter();

    void process(std::span<float> interleaved);

private:
    static constexpr int window = delay + 1;

    struct Frame {
        float left = 0;
        float right = 0;
    };

    float gainAfter(Frame incoming);

    // Rings over the last `window` frames; `newest_` indexes all three.
    std::array<Frame, window> frames_;
    std::array<float, window> allowedGains_;
    std::array<double, window> heldGains_;
    int newest_ = 0;
    double heldGain_ = 1;
    double heldGainSum_ = window;
};

} // namespace armavox
