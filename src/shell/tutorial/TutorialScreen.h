#pragma once

#include "shell/FrontScreen.h"
#include "shell/Pager.h"
#include "shell/SoundTab.h"

namespace armavox {

class LessonSequence;
struct CatalogueRow;

/// "tutorials": the lesson of one weapon, a page at a time, under the page's description. It leads back to the
/// carousel.
class TutorialScreen final : public FrontScreen {
public:
    static constexpr std::string_view symbol = "tutorialScreen";

    /// The weapon has a lesson, and a stage to take its gun and lights from.
    TutorialScreen(AppRoot& app, const CatalogueRow& weapon);

    /// Adds to `upcoming` the screen as it opens on the weapon's lesson, its first page where it stands.
    static Clip& expect(AppRoot& app, const CatalogueRow& weapon, Clip& upcoming);

private:
    void tweenIn();
    void turnPage(int by);
    void describePage();
    void checkArrowVisibility();

    void fl_tutorialBack();
    void onBackKeyDown() override;
    void leave();
    void reverseTutorialTweens();

    LessonSequence& tutorialVisualAll_;
    Clip& tutorialDescriptionAll_;
    Clip& back_;
    Clip& textShadow_;
    Clip& musicSwitch_;
    SoundTab soundTab_;
    Pager pager_;
};

} // namespace armavox
