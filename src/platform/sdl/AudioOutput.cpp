#include "platform/sdl/AudioOutput.h"

#include "platform/sound/Mixer.h"

#include <SDL.h>

namespace armavox {
namespace {

/// About 11 ms: a shot is heard within a frame of being seen.
constexpr int bufferFrames = 512;

void fillBuffer(void* mixer, Uint8* buffer, int bytes) {
    static_cast<Mixer*>(mixer)->render({reinterpret_cast<float*>(buffer), bytes / sizeof(float)});
}

} // namespace

AudioOutput::AudioOutput(Mixer& mixer) {
    try {
        open(mixer);
    } catch (const std::runtime_error&) {
        audio_.reset();
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
        open(mixer);
    }
    setPaused(false);
}

AudioOutput::~AudioOutput() {
    SDL_CloseAudioDevice(device_);
}

void AudioOutput::setPaused(bool paused) {
    SDL_PauseAudioDevice(device_, paused);
}

void AudioOutput::open(Mixer& mixer) {
    const SDL_AudioSpec wanted{.freq = sampleRate,
                               .format = AUDIO_F32SYS,
                               .channels = channelCount,
                               .samples = bufferFrames,
                               .callback = fillBuffer,
                               .userdata = &mixer};
    audio_.emplace(SDL_INIT_AUDIO, "cannot start audio");
    device_ = SDL_OpenAudioDevice(nullptr, false, &wanted, nullptr, 0);
    checkSdl(device_ != 0, "cannot open the sound card");
}

} // namespace armavox
