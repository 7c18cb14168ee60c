#pragma once

#include "platform/sound/FadingChannel.h"
#include "platform/sound/Sound.h"
#include "platform/time/Scope.h"

namespace armavox {

/// A sound that runs on until it is stopped or faded out.
class SoundLoop {
public:
    SoundLoop(Sound sound, Scope& owner) : sound_(sound), scope_(owner) {}

    void start() {
        constexpr int endlessly = 99999;
        channel_.replace(sound_.play(endlessly));
        sounding_ = true;
    }

    void stop() {
        channel_.stop();
        sounding_ = false;
    }

    /// Rises from silence or, if it is still dying away, from where it has got to.
    void fadeIn(Duration time) {
        if (!sounding_) {
            start();
            channel_.set(Property::volume, 0);
        }
        scope_.tween(channel_, time, {.volume = 1});
    }

    void fadeOut(Duration time) {
        scope_.tween(channel_, time, {.volume = 0}).then([this] { stop(); });
    }

    bool sounding() const { return sounding_; }

private:
    Sound sound_;
    Scope& scope_;
    FadingChannel channel_;
    bool sounding_ = false;
};

} // namespace armavox
