#include "platform/sound/Mixer.h"

#include <algorithm>

namespace armavox {

void Mixer::sync(Instant now) {
    const std::scoped_lock lock(mutex_);
    clock_.sync(now, nextToRender_);
    std::erase_if(voices_, [now](const auto& entry) { return entry.second.finished(now); });
}

Channel Mixer::play(std::shared_ptr<const Recording> recording, int passes, Instant due) {
    const std::scoped_lock lock(mutex_);
    voices_.emplace(++lastId_, Voice(std::move(recording), passes, due, clock_.schedule(due)));
    return {*this, lastId_};
}

Channel Mixer::playStream(std::shared_ptr<SoundStream> stream, int passes, Instant due) {
    const std::scoped_lock lock(mutex_);
    voices_.emplace(++lastId_, Voice(std::move(stream), passes, due, clock_.schedule(due)));
    return {*this, lastId_};
}

void Mixer::hear(const Channel& channel, std::shared_ptr<const Recording> recording) {
    if (channel.mixer_ == this)
        withVoice(channel.voice_, [&](Voice& voice) { voice.hear(std::move(recording)); });
}

void Mixer::render(std::span<float> interleaved) {
    std::ranges::fill(interleaved, 0.0f);
    mixVoices(interleaved);
    limiter_.process(interleaved);
}

void Mixer::mixVoices(std::span<float> block) {
    const std::scoped_lock lock(mutex_);
    for (auto& [id, voice] : voices_)
        voice.mixInto(block, nextToRender_);
    nextToRender_ += std::ssize(block) / channelCount;
}

} // namespace armavox
