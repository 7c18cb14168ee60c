#pragma once

#include "drive/device/CallLog.h"
#include "platform/device/AdClient.h"

namespace armavox {

/// An ad client whose network is the script: nothing arrives, fails or closes until it is told to.
class FakeAdClient final : public AdClient {
public:
    enum class Banner { none, requested, hidden, shown };
    enum class Interstitial { none, requested, ready, shown };

    explicit FakeAdClient(CallLog& calls) : calls_(calls) {}

    void initialise(const AdUnit& banner) override;
    void setListener(AdListener* listener) override { listener_ = listener; }
    void requestBanner() override;
    void setBannerVisible(bool visible) override;
    void destroyBanner() override;
    void preloadInterstitial(const AdUnit& interstitial) override;
    bool isInterstitialReady() const override { return interstitial_ == Interstitial::ready; }
    void showInterstitial() override;

    // The network's side. Each throws if the app has not asked for what it answers.

    /// A banner shows as it arrives, unless the app hides it.
    void deliverBanner();
    void failBanner();
    void deliverInterstitial();
    void presentInterstitial();
    void dismissInterstitial();
    void leaveThroughAd();

    /// What the system does when an app exits.
    void reset();
    Banner banner() const { return banner_; }
    Interstitial interstitial() const { return interstitial_; }

private:
    AdListener& listener() const;

    CallLog& calls_;
    AdListener* listener_ = nullptr;
    Banner banner_ = Banner::none;
    Interstitial interstitial_ = Interstitial::none;
};

} // namespace armavox
