#pragma once

#include "platform/time/Time.h"

#include <cstdint>
#include <vector>

namespace armavox {

inline constexpr int sampleRate = 48000;
inline constexpr int channelCount = 2;

/// A count of sample frames, each a left and a right sample.
using SampleFrames = std::int64_t;

constexpr SampleFrames inSampleFrames(Duration duration) {
    return std::chrono::round<std::chrono::duration<SampleFrames, std::ratio<1, sampleRate>>>(duration).count();
}

/// Stereo sound at the mixer's rate, left and right samples interleaved.
struct Recording {
    static constexpr float fullScale = 32767;

    std::vector<std::int16_t> samples;

    SampleFrames length() const { return std::ssize(samples) / channelCount; }
};

} // namespace armavox
