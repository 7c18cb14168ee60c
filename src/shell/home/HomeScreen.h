#pragma once

#include "shell/FrontScreen.h"
#include "shell/SoundTab.h"
#include "shell/hints/HintOverlay.h"
#include "shell/home/HomeMenus.h"
#include "shell/home/HomePrompt.h"
#include "shell/home/HomeSlideshow.h"
#include "shell/home/MessageTicker.h"
#include "widgets/ArrowPairAnimation.h"

namespace armavox {

/// The first screen: logos over a slideshow, the way to the carousel, the ticker, the menus and now and then a prompt.
class HomeScreen final : public FrontScreen {
public:
    static constexpr std::string_view symbol = "homeScreen";

    /// The slideshow opens on `firstSlide`, which `HomeSlideshow::drawFirstPicture` draws.
    HomeScreen(AppRoot& app, int firstSlide);

    /// Adds to `upcoming` home as it opens on `firstSlide`, its slideshow's weapons first.
    static Clip& expect(ArtLibrary& art, Clip& upcoming, int firstSlide);

private:
    void layOutForAds();
    void tweenInLogos();
    void tweenInSelectButton();
    void tweenInRedLines();
    void tweenInEdgeControls();
    void promptOrAdvertise();
    void reverseHomeTweens();

    int visitCount_; ///< the number of earlier entries
    HintOverlay hints_;
    SoundTab soundTab_;
    ArrowPairAnimation arrows_;
    SocialRow socialRow_;
    MessageTicker ticker_;
    HomeSlideshow slideshow_;
    std::optional<HomePrompt> prompt_;
    std::optional<HomeMenus> menus_;
};

} // namespace armavox
