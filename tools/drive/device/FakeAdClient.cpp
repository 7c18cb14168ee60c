#include "drive/device/FakeAdClient.h"

#include <stdexcept>

namespace armavox {
namespace {

constexpr AdSize bannerSize{.width = 1024, .height = 50};

void require(bool condition, const char* complaint) {
    if (!condition)
        throw std::runtime_error(complaint);
}

} // namespace

void FakeAdClient::initialise(const AdUnit&) {
    calls_.note("ads.initialise");
}

void FakeAdClient::requestBanner() {
    calls_.note("ads.requestBanner");
    banner_ = Banner::requested;
}

void FakeAdClient::setBannerVisible(bool visible) {
    calls_.note("ads.setBannerVisible");
    require(banner_ == Banner::hidden || banner_ == Banner::shown, "no banner has arrived");
    banner_ = visible ? Banner::shown : Banner::hidden;
}

void FakeAdClient::destroyBanner() {
    calls_.note("ads.destroyBanner");
    banner_ = Banner::none;
}

void FakeAdClient::preloadInterstitial(const AdUnit&) {
    calls_.note("ads.preloadInterstitial");
    interstitial_ = Interstitial::requested;
}

void FakeAdClient::showInterstitial() {
    calls_.note("ads.showInterstitial");
    require(isInterstitialReady(), "no full-screen ad is ready");
    interstitial_ = Interstitial::shown;
}

void FakeAdClient::deliverBanner() {
    require(banner_ != Banner::none, "no banner has been requested");
    banner_ = Banner::shown;
    listener().onReceiveAd(bannerSize);
}

void FakeAdClient::failBanner() {
    require(banner_ != Banner::none, "no banner has been requested");
    listener().onFailedReceiveAd("no fill");
}

void FakeAdClient::deliverInterstitial() {
    require(interstitial_ == Interstitial::requested, "no full-screen ad has been requested");
    interstitial_ = Interstitial::ready;
}

void FakeAdClient::presentInterstitial() {
    require(interstitial_ == Interstitial::shown, "the app has shown no full-screen ad");
    listener().onScreenPresented();
}

void FakeAdClient::dismissInterstitial() {
    require(interstitial_ == Interstitial::shown, "the app has shown no full-screen ad");
    interstitial_ = Interstitial::none;
    listener().onScreenDismissed();
}

void FakeAdClient::leaveThroughAd() {
    listener().onLeaveApplication();
}

void FakeAdClient::reset() {
    banner_ = Banner::none;
    interstitial_ = Interstitial::none;
}

AdListener& FakeAdClient::listener() const {
    require(listener_ != nullptr, "the app is not listening to the ad client");
    return *listener_;
}

} // namespace armavox
