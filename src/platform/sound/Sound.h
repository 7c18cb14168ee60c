#pragma once

#include "platform/sound/Channel.h"

namespace armavox {

class SoundLibrary;
struct LoadedSound;

/// A handle on a sound of a `SoundLibrary`, which must outlive it. An empty one is silence.
class Sound {
public:
    Sound() = default;
    Sound(SoundLibrary& library, LoadedSound& sound) : library_(&library), sound_(&sound) {}

    /// Starts at the present instant, over whatever else is playing. It is heard `loops` times, and at least once.
    Channel play(int loops = 0) const;

private:
    SoundLibrary* library_ = nullptr;
    LoadedSound* sound_ = nullptr;
};

} // namespace armavox
