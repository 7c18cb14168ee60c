#include "platform/sound/Channel.h"

#include "platform/sound/Mixer.h"

namespace armavox {

void Channel::stop() const {
    if (mixer_)
        mixer_->withVoice(voice_, [](Voice& voice) { voice.stop(); });
}

void Channel::setVolume(double volume) const {
    if (mixer_)
        mixer_->withVoice(voice_, [&](Voice& voice) { voice.setVolume(volume); });
}

double Channel::volume() const {
    double volume = 0;
    if (mixer_)
        mixer_->withVoice(voice_, [&](const Voice& voice) { volume = voice.volume(); });
    return volume;
}

bool Channel::playing() const {
    return mixer_ && mixer_->withVoice(voice_, [](const Voice&) {});
}

} // namespace armavox
