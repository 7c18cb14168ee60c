#pragma once

#include "platform/device/AdClient.h"

#include <string>

namespace armavox {

enum class StoreFlavour { appleAppStore = 1, googlePlay, amazonAppstore, nook, samsungApps };

/// What tells one edition of the app from another. An empty link opens nothing.
struct BuildSettings {
    bool adVersion = true;
    StoreFlavour systemVersion = StoreFlavour::googlePlay;

    AdUnit bannerAd;
    AdUnit interstitialAd;

    std::string rateLink;
    std::string ostraLink;
    std::string peltaLink;
    std::string facebookLink;
    std::string twitterLink;
    std::string partnerStoreLink;

    /// As the CMake options set them, with the links and ad units of the chosen flavour.
    static BuildSettings configured();
};

} // namespace armavox
