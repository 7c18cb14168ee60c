#include "shell/services/AdService.h"

#include "shell/services/Guarded.h"
#include "shell/services/MusicService.h"
#include "shell/services/OrientationService.h"

#include <utility>

namespace armavox {
namespace {

constexpr Duration delayCallForRefresh = 10s;

} // namespace

AdService::AdService(Runtime& runtime, const BuildSettings& settings, MusicService& music,
                     OrientationService& orientation)
    : device_(runtime.device), settings_(settings), music_(music), orientation_(orientation),
      retry_(runtime.scheduler) {
    if (!settings.adVersion)
        return;
    client_ = device_.ads();
    if (!client_) {
        device_.debug("AdMob won't work on this platform!");
        return;
    }
    guarded(device_, "ERROR: ", [this] { client_->initialise(settings_.bannerAd); });
    client_->setListener(this);
    tryCallingAdMob();
    preloadInterstitial();
}

AdService::~AdService() {
    if (client_)
        client_->setListener(nullptr);
}

void AdService::bannerVisibilityOn() {
    device_.debug("set visibility on.");
    showLoadedAd_ = true;
    try {
        if (adMobReceived_)
            client_->setBannerVisible(true);
    } catch (const std::exception&) {
        device_.debug("cant change visibility - do you have an ad loaded?");
        destroyAdMobCall();
    }
}

void AdService::bannerVisibilityOff() {
    device_.debug("set visibility off.");
    showLoadedAd_ = false;
    try {
        if (adMobReceived_)
            client_->setBannerVisible(false);
    } catch (const std::exception&) {
        device_.debug(" no ad present to change visibility of!");
    }
}

void AdService::offerInterstitial() {
    if (!client_ || !std::exchange(userVisitedGunPlayScreen, false))
        return;
    guarded(device_, "ERROR: ", [this] {
        if (!client_->isInterstitialReady())
            return;
        client_->showInterstitial();
        device_.setOrientation(Orientation::rotatedRight);
        device_.debug("trying interstitial");
    });
}

void AdService::tryCallingAdMob() {
    device_.debug("calling AdMob");
    try {
        client_->requestBanner();
    } catch (const std::exception& error) {
        onFailedReceiveAd(error.what());
    }
}

void AdService::destroyAdMobCall() {
    guarded(device_, "could not destroy ad:", [this] {
        client_->destroyBanner();
        device_.debug("adMob destoryed");
    });
    adMobReceived_ = false;
    device_.debug("destroying adMob Call Because it Failed ready to retry PP or another ad network");
    device_.debug("adMob Call Failed try AdMob again");
    retry_.after(delayCallForRefresh, [this] { tryCallingAdMob(); });
}

void AdService::preloadInterstitial() {
    guarded(device_, "ERROR: ", [this] { client_->preloadInterstitial(settings_.interstitialAd); });
}

void AdService::onReceiveAd(AdSize size) {
    device_.debug("Received ad.  Dimensions:" + std::to_string(size.width) + "x" + std::to_string(size.height));
    adMobReceived_ = true;
    device_.debug("ad received and the adHeight = " + std::to_string(size.height));
    if (showLoadedAd_)
        bannerVisibilityOn();
    else
        bannerVisibilityOff();
}

void AdService::onFailedReceiveAd(std::string_view reason) {
    device_.debug("ERROR receiving ad, reason: '" + std::string(reason) + "'");
    destroyAdMobCall();
}

void AdService::onScreenPresented() {
    device_.debug("Screen Presented.");
    music_.stopMusic();
}

void AdService::onScreenDismissed() {
    device_.debug("Screen Dismissed.");
    preloadInterstitial();
    orientation_.checkRotation();
    music_.playMusic();
}

void AdService::onLeaveApplication() {
    device_.debug("Leave Application.");
}

} // namespace armavox
