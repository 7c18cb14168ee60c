#include "shell/SoundTab.h"

#include "shell/services/MusicService.h"

namespace armavox {
namespace {

struct Face {
    int frame;
    double alpha;
};

Face faceFor(const MusicService& music) {
    return music.playHomeMusic() ? Face{.frame = 1, .alpha = 1} : Face{.frame = 2, .alpha = 0.7};
}

} // namespace

SoundTab::SoundTab(Clip& tab, MusicService& music, Scope& owner) : tab_(tab), music_(music), scope_(owner.inner()) {
    const Face face = faceFor(music);
    tab.showFrame(face.frame);
    tab.setAlpha(face.alpha);
    tab.on(Touch::tap, scope_, [this] { toggle(); });
}

void SoundTab::toggle() {
    music_.toggle();
    const Face face = faceFor(music_);
    tab_.showFrame(face.frame);
    scope_.tween(tab_, 1s, {.alpha = face.alpha});
}

} // namespace armavox
