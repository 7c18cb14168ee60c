#pragma once

#include "platform/sound/Channel.h"
#include "platform/time/Tweenable.h"

namespace armavox {

/// A channel that tweens can fade: `scope.tween(channel, 2s, {.volume = 0})`.
class FadingChannel final : public Tweenable {
public:
    /// Stops what was playing, and any fade with it.
    void replace(Channel channel) {
        stop();
        channel_ = channel;
    }

    void stop() {
        killTweens();
        channel_.stop();
    }

    double get(Property) const override { return channel_.volume(); }
    void set(Property, double volume) override { channel_.setVolume(volume); }

private:
    Channel channel_;
};

} // namespace armavox
