#include "shell/hints/HintOverlay.h"

#include "platform/display/DrawList.h"
#include "shell/AppRoot.h"

#include <cmath>

namespace armavox {

class HintOverlay::Hint {
public:
    Hint(const HintSheet& sheet, HintOverlay& overlay)
        : sheet_(sheet), app_(overlay.app_), screen_(overlay.screen_), activity_(overlay.activity_),
          scope_(overlay.owner_.inner()), art_(screen_.add(app_.runtime().art.symbol(sheet.symbol()))) {
        fadeIn();
        for (const auto& [kind, control] : sheet.dismissedBy)
            screen_[control].on(kind, scope_, [this] { dismissForGood(); });
        for (const auto& [kind, control] : sheet.hiddenBy)
            screen_[control].on(kind, scope_, [this] { hideForThisVisit(); });
        if (sheet.dismissedBySwipe)
            watchForSwipe();
    }

private:
    /// As far as a finger must go to step the carousel.
    static constexpr double swipeLength = stageWidth / 6;

    void fadeIn() {
        art_.placeAbove(screen_[sheet_.above]);
        art_.setPosition(sheet_.at);
        scope_.tweenFrom(art_, 500ms, {.alpha = 0}).delay(sheet_.delay);
    }

    void watchForSwipe() {
        Clip& stage = app_.runtime().root;
        stage.on(Touch::begin, scope_, [this](const TouchEvent& touch) { swipeStart_ = touch.stage.x; });
        stage.on(Touch::end, scope_, [this] { swipeStart_.reset(); });
        stage.on(Touch::move, scope_, [this](const TouchEvent& touch) {
            const bool swiped = swipeStart_ && std::abs(touch.stage.x - *swipeStart_) > swipeLength;
            if (swiped && !activity_.userInteractingWithGunName())
                dismissForGood();
        });
    }

    void dismissForGood() {
        app_.store().write(sheet_.key(), true);
        app_.store().flush();
        if (sheet_.reportsDismissal)
            app_.runtime().device.debug("mySharedObject.data." + sheet_.key() + " = true");
        remove();
    }

    void hideForThisVisit() {
        if (!activity_.userIsSwiping())
            remove();
    }

    void remove() {
        scope_.clear();
        art_.remove();
        if (sheet_.removalLine)
            app_.runtime().device.debug(sheet_.removalLine(activity_.userIsSwiping()));
    }

    const HintSheet& sheet_;
    AppRoot& app_;
    Clip& screen_;
    const UserActivity& activity_;
    Scope scope_;
    Clip& art_; ///< gone once the scope is cleared
    std::optional<double> swipeStart_;
};

HintOverlay::HintOverlay(AppRoot& app, Clip& screen, Scope& owner, UserActivity activity)
    : app_(app), screen_(screen), owner_(owner), activity_(std::move(activity)) {}

HintOverlay::~HintOverlay() = default;

void HintOverlay::checkIfHintIsNeeded() {
    for (const HintSheet& sheet : hintSheets()) {
        if (sheet.screen == app_.label() && !app_.store().readFlag(sheet.key()))
            hints_.push_back(std::make_unique<Hint>(sheet, *this));
    }
}

void resetHints(SettingsStore& store) {
    for (const HintSheet& sheet : hintSheets())
        store.write(sheet.key(), false);
}

} // namespace armavox
