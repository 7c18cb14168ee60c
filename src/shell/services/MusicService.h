#pragma once

#include "platform/runtime/Runtime.h"
#include "platform/sound/FadingChannel.h"
#include "platform/store/SettingsStore.h"

namespace armavox {

/// The menu tune. It lives for the whole run, so a fade outlasts the screen that began it.
class MusicService {
public:
    /// `mayPlay` tells whether a front screen is on show.
    MusicService(Runtime& runtime, SettingsStore& store, std::function<bool()> mayPlay);

    /// Starts the tune from its beginning, if it is switched on and not playing.
    void playMusic();
    /// Fades it out.
    void stopMusic();

    /// The user's switch.
    bool playHomeMusic() const { return playHomeMusic_; }
    /// False from the moment a fade begins.
    bool musicIsPlaying() const { return musicIsPlaying_; }
    /// A tap on a sound tab: switches a playing tune off and a silent one on, and stores the choice.
    void toggle();

private:
    SettingsStore& store_;
    std::function<bool()> mayPlay_;
    Scope scope_;
    Sound homeThemeMusic_;
    FadingChannel musicChannel1_;
    bool playHomeMusic_;
    bool musicIsPlaying_ = false;
};

} // namespace armavox
