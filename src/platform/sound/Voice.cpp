#include "platform/sound/Voice.h"

#include <algorithm>
#include <array>

namespace armavox {
namespace {

constexpr float gainStep = 1.0f / inSampleFrames(8ms);
/// A sound that starts later than this no longer belongs to what the user did.
constexpr Duration greatestLateness = 250ms;

} // namespace

Voice::Voice(std::shared_ptr<const Recording> recording, int passes, Instant due, SampleFrames start)
    : passes_(passes), due_(due), start_(start) {
    if (recording)
        hear(std::move(recording));
}

Voice::Voice(std::shared_ptr<SoundStream> stream, int passes, Instant due, SampleFrames start)
    : stream_(std::move(stream)), pass_(stream_->length()), passes_(passes), due_(due), start_(start),
      length_(pass_ * passes) {}

void Voice::hear(std::shared_ptr<const Recording> recording) {
    recording_ = std::move(recording);
    pass_ = recording_->length();
    length_ = pass_ * passes_;
}

void Voice::mixInto(std::span<float> block, SampleFrames blockStart) {
    if (!heard())
        return;
    const float target = stopped_ ? 0.0f : static_cast<float>(volume_);
    if (!started())
        gain_ = target;
    if (stream_) {
        mixStream(block, std::max<SampleFrames>(start_ - blockStart, 0) * channelCount, target);
        return;
    }

    const auto& samples = recording_->samples;
    std::size_t source = position_ * channelCount % samples.size();
    std::size_t out = std::max<SampleFrames>(start_ - blockStart, 0) * channelCount;
    for (; out + 1 < block.size() && position_ < length_; out += channelCount, ++position_) {
        gain_ = std::clamp(target, gain_ - gainStep, gain_ + gainStep);
        const float scale = gain_ / Recording::fullScale;
        block[out] += samples[source++] * scale;
        block[out + 1] += samples[source++] * scale;
        if (source == samples.size())
            source = 0;
    }
}

void Voice::mixStream(std::span<float> block, std::size_t out, float target) {
    std::array<std::int16_t, 256 * channelCount> taken{};
    while (out + 1 < block.size() && position_ < length_) {
        const auto frames = std::min<SampleFrames>({static_cast<SampleFrames>((block.size() - out) / channelCount),
                                                    length_ - position_, std::ssize(taken) / channelCount});
        const SampleFrames got = stream_->take(std::span(taken).first(static_cast<std::size_t>(frames) * channelCount));
        for (std::size_t sample = 0; sample < static_cast<std::size_t>(got) * channelCount; sample += channelCount) {
            gain_ = std::clamp(target, gain_ - gainStep, gain_ + gainStep);
            const float scale = gain_ / Recording::fullScale;
            block[out++] += taken[sample] * scale;
            block[out++] += taken[sample + 1] * scale;
        }
        position_ += got;
        if (got < frames)
            return;
    }
}

bool Voice::finished(Instant now) const {
    if (!started())
        return stopped_ || missed(now);
    return position_ == length_ || (stopped_ && gain_ == 0);
}

// A loop is still wanted however late the device comes.
bool Voice::missed(Instant now) const {
    const bool looped = heard() ? length_ > pass_ : passes_ > 1;
    if (looped && !heard())
        return false;
    return inSampleFrames(now - due_) > (looped ? length_ : inSampleFrames(greatestLateness));
}

} // namespace armavox
