#pragma once

#include "platform/sound/Channel.h"
#include "platform/sound/Limiter.h"
#include "platform/sound/SampleClock.h"
#include "platform/sound/Voice.h"

#include <map>
#include <mutex>

namespace armavox {

/// Sums everything that is playing into one 48 kHz stereo stream.
///
/// `render` belongs to the audio thread and the rest to the app's. Voices are made and destroyed on the app's
/// thread only, so rendering never allocates or frees.
class Mixer {
public:
    /// Call once a display frame, before that frame's plays.
    void sync(Instant now);

    /// Plays the recording `passes` times over, from the sample that matches `due`. A null recording is one still
    /// being decoded, which `hear` gives later: the play is silent until then, though it counts as playing.
    Channel play(std::shared_ptr<const Recording> recording, int passes, Instant due);
    void hear(const Channel& channel, std::shared_ptr<const Recording> recording);
    /// Plays the stream `passes` times over, as its reader reads it.
    Channel playStream(std::shared_ptr<SoundStream> stream, int passes, Instant due);

    /// Overwrites the block with the next stretch of the stream.
    void render(std::span<float> interleaved);

private:
    friend class Channel;

    /// Applies `action` to the voice if it is still playing, and tells whether it was.
    template <typename Action>
    bool withVoice(VoiceId id, Action action) {
        const std::scoped_lock lock(mutex_);
        const auto found = voices_.find(id);
        if (found == voices_.end() || !found->second.playing())
            return false;
        action(found->second);
        return true;
    }

    void mixVoices(std::span<float> block);

    std::mutex mutex_;
    std::map<VoiceId, Voice> voices_;
    VoiceId lastId_ = 0;
    SampleFrames nextToRender_ = 0;
    SampleClock clock_;
    /// The audio thread's own, so it runs outside the lock.
    Limiter limiter_;
};

} // namespace armavox
