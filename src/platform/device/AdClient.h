#pragma once

#include <string>
#include <string_view>

namespace armavox {

/// An ad network's identifiers for one kind of ad, one for each mobile platform.
struct AdUnit {
    std::string android;
    std::string ios;
};

struct AdSize {
    int width = 0;
    int height = 0;
};

/// Called on the main thread, between other events.
class AdListener {
public:
    virtual ~AdListener() = default;

    virtual void onReceiveAd(AdSize size) = 0;
    virtual void onFailedReceiveAd(std::string_view reason) = 0;
    virtual void onScreenPresented() = 0;
    virtual void onScreenDismissed() = 0;
    virtual void onLeaveApplication() = 0;
};

/// A mobile ad network's client. A call that fails throws a `std::exception`.
class AdClient {
public:
    virtual ~AdClient() = default;

    virtual void initialise(const AdUnit& banner) = 0;
    /// Null for none; a listener takes itself off before it dies.
    virtual void setListener(AdListener* listener) = 0;

    /// Asks for a smart banner at the bottom centre of the screen.
    virtual void requestBanner() = 0;
    virtual void setBannerVisible(bool visible) = 0;
    virtual void destroyBanner() = 0;

    /// The ad does not show by itself when it arrives.
    virtual void preloadInterstitial(const AdUnit& interstitial) = 0;
    virtual bool isInterstitialReady() const = 0;
    virtual void showInterstitial() = 0;
};

} // namespace armavox
