#pragma once

#include "platform/sdl/Handles.h"

#include <optional>

namespace armavox {

class Mixer;

/// Plays the mixer's stream on the sound card. Without one the stream still flows, to nowhere, so that sounds end when
/// they should.
class AudioOutput {
public:
    explicit AudioOutput(Mixer& mixer);
    AudioOutput(const AudioOutput&) = delete;
    AudioOutput& operator=(const AudioOutput&) = delete;
    ~AudioOutput();

    void setPaused(bool paused);

private:
    void open(Mixer& mixer);

    std::optional<Subsystem> audio_;
    std::uint32_t device_ = 0;
};

} // namespace armavox
