#pragma once

#include "platform/display/Clip.h"

namespace armavox {

class MusicService;

/// The music switch of a front screen: its first frame for on, its second, dimmed, for off. Make it before the intro
/// tweens, which run to the alpha that it sets.
class SoundTab {
public:
    SoundTab(Clip& tab, MusicService& music, Scope& owner);

private:
    void toggle();

    Clip& tab_;
    MusicService& music_;
    Scope scope_;
};

} // namespace armavox
