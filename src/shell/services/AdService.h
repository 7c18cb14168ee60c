#pragma once

#include "platform/runtime/Runtime.h"
#include "shell/BuildSettings.h"

namespace armavox {

class MusicService;
class OrientationService;

/// The banner, with its endless retry, and the full-screen ad that follows a visit to a weapon. Without an ad client,
/// or in the edition without ads, it only remembers what the screens wish for.
class AdService final : private AdListener {
public:
    AdService(Runtime& runtime, const BuildSettings& settings, MusicService& music, OrientationService& orientation);
    ~AdService() override;

    void bannerVisibilityOn();
    void bannerVisibilityOff();
    /// For a home entry on which no prompt shows.
    void offerInterstitial();

    /// The carousel was last left towards a weapon, and no full-screen ad has been offered since.
    bool userVisitedGunPlayScreen = false;

private:
    void tryCallingAdMob();
    void destroyAdMobCall();
    void preloadInterstitial();

    void onReceiveAd(AdSize size) override;
    void onFailedReceiveAd(std::string_view reason) override;
    void onScreenPresented() override;
    void onScreenDismissed() override;
    void onLeaveApplication() override;

    Device& device_;
    const BuildSettings& settings_;
    MusicService& music_;
    OrientationService& orientation_;
    Scope retry_;
    AdClient* client_ = nullptr; ///< null unless ads can be displayed
    bool adMobReceived_ = false;
    bool showLoadedAd_ = true;
};

} // namespace armavox
