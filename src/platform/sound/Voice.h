#pragma once

#include "platform/sound/Recording.h"
#include "platform/sound/SoundStream.h"

#include <memory>
#include <span>

namespace armavox {

/// One play of a recording, from the moment it is queued until it has fallen silent. Its recording may come after it
/// is queued, while it is still being decoded: it is silent until then, and heard from its start sample if it comes in
/// time, or else from the next block.
class Voice {
public:
    /// `recording` may be null until `hear` gives it.
    Voice(std::shared_ptr<const Recording> recording, int passes, Instant due, SampleFrames start);

    /// A play of a stream, which it hears as the stream's reader reads ahead: where the reader lags, it is silent and
    /// goes on from where it was once the reader catches up.
    Voice(std::shared_ptr<SoundStream> stream, int passes, Instant due, SampleFrames start);

    void hear(std::shared_ptr<const Recording> recording);

    /// Adds this voice's share to a block that begins at sample frame `blockStart`.
    void mixInto(std::span<float> block, SampleFrames blockStart);

    void setVolume(double volume) { volume_ = volume; }
    double volume() const { return volume_; }
    void stop() { stopped_ = true; }

    bool playing() const { return !stopped_ && (!heard() || position_ < length_); }
    /// True once nothing more of it will be heard, be it that no device came to take it in time.
    bool finished(Instant now) const;

private:
    bool started() const { return position_ > 0; }
    bool heard() const { return recording_ || stream_; }
    /// Adds the next frames of the stream, as far as its reader has read them, from the block's sample `out`.
    void mixStream(std::span<float> block, std::size_t out, float target);
    bool missed(Instant now) const;

    std::shared_ptr<const Recording> recording_;
    std::shared_ptr<SoundStream> stream_;
    SampleFrames pass_ = 0; ///< the length of one pass, once it is known
    int passes_;
    Instant due_;
    SampleFrames start_;
    SampleFrames length_ = 0;
    SampleFrames position_ = 0;
    double volume_ = 1;
    /// Follows the volume at a limited rate, since a jump would click.
    float gain_ = 0;
    bool stopped_ = false;
};

} // namespace armavox
