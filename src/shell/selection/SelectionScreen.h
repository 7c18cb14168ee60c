#pragma once

#include "shell/FrontScreen.h"
#include "shell/Pager.h"
#include "shell/SoundTab.h"
#include "shell/hints/HintOverlay.h"
#include "shell/selection/WeaponNaming.h"

namespace armavox {

/// Where a weapon is picked: the carousel under its title, and the ways to the weapon, to its lesson and back home.
class SelectionScreen final : public FrontScreen {
public:
    static constexpr std::string_view symbol = "selectionScreen";

    explicit SelectionScreen(AppRoot& app);

    /// Adds to `upcoming` the screen as it opens, on the weapon last chosen.
    static Clip& expect(AppRoot& app, Clip& upcoming);

private:
    void layOutForAds();
    void tweenInSelectionControls();
    void swingGrid(double to, double thenTo);
    void turnPage(int step);

    void chooseWeapon();
    void viewTutorial();
    void onBackKeyDown() override { leaveForFrontScreen("home"); }
    void leaveForFrontScreen(std::string label);
    void storeAndTweenOut();
    void reverseSelectionTweens();

    WeaponCarousel carousel_;
    WeaponNaming naming_;
    Pager pager_;
    SoundTab soundTab_;
    HintOverlay hints_;
};

} // namespace armavox
