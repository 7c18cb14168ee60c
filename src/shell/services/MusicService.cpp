#include "shell/services/MusicService.h"

#include "platform/store/OptionCode.h"

namespace armavox {
namespace {

constexpr std::string_view switchKey = "playHomeMusicData";
constexpr int loops = 9999;

} // namespace

MusicService::MusicService(Runtime& runtime, SettingsStore& store, std::function<bool()> mayPlay)
    : store_(store), mayPlay_(std::move(mayPlay)), scope_(runtime.scheduler),
      homeThemeMusic_(runtime.sounds["homeMusicTheme"]), playHomeMusic_(readOption(store, switchKey, true)) {}

void MusicService::playMusic() {
    if (!playHomeMusic_ || musicIsPlaying_ || !mayPlay_())
        return;
    musicChannel1_.replace(homeThemeMusic_.play(loops));
    musicIsPlaying_ = true;
}

void MusicService::stopMusic() {
    if (!musicIsPlaying_)
        return;
    musicIsPlaying_ = false;
    scope_.tween(musicChannel1_, 2s, {.volume = 0}).then([this] { musicChannel1_.stop(); });
}

void MusicService::toggle() {
    playHomeMusic_ = !musicIsPlaying_;
    if (playHomeMusic_)
        playMusic();
    else
        stopMusic();
    writeOption(store_, switchKey, playHomeMusic_);
    store_.flush();
}

} // namespace armavox
