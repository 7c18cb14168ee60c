#include "shell/hints/HintOverlay.h"

#include "shell/AppRoot.h"
#include "shell/Pager.h"

namespace armavox {
namespace {

Clip& addArt(const HintSheet& sheet, Clip& screen, ArtLibrary& art) {
    Clip& added = screen.add(art.symbol(sheet.symbol()));
    added.placeAbove(screen[sheet.above]);
    added.setPosition(sheet.at);
    return added;
}

/// Those not dismissed for good.
std::vector<const HintSheet*> hintsDue(std::string_view label, const SettingsStore& store) {
    std::vector<const HintSheet*> due;
    for (const HintSheet& sheet : hintSheets()) {
        if (sheet.screen == label && !store.readFlag(sheet.key()))
            due.push_back(&sheet);
    }
    return due;
}

} // namespace

class HintOverlay::Hint {
public:
    Hint(const HintSheet& sheet, HintOverlay& overlay)
        : sheet_(sheet), app_(overlay.app_), screen_(overlay.screen_), pager_(overlay.pager_),
          scope_(overlay.owner_.inner()), art_(addArt(sheet, screen_, app_.runtime().art)) {
        fadeIn();
        for (const auto& [kind, control] : sheet.dismissedBy)
            screen_[control].on(kind, scope_, [this] { dismissForGood(); });
        for (const auto& [kind, control] : sheet.hiddenBy)
            screen_[control].on(kind, scope_, [this] { hideForThisVisit(); });
        if (sheet.dismissedBySwipe && pager_)
            pager_->swiped.listen(scope_, [this] { dismissForGood(); });
    }

private:
    bool userIsSwiping() const { return pager_ && pager_->userIsSwiping(); }

    void fadeIn() { scope_.tweenFrom(art_, 500ms, {.alpha = 0}).delay(sheet_.delay); }

    void dismissForGood() {
        app_.store().write(sheet_.key(), true);
        app_.store().flush();
        if (sheet_.reportsDismissal)
            app_.runtime().device.debug("mySharedObject.data." + sheet_.key() + " = true");
        remove();
    }

    void hideForThisVisit() {
        if (!userIsSwiping())
            remove();
    }

    void remove() {
        scope_.clear();
        art_.remove();
        if (sheet_.removalLine)
            app_.runtime().device.debug(sheet_.removalLine(userIsSwiping()));
    }

    const HintSheet& sheet_;
    AppRoot& app_;
    Clip& screen_;
    Pager* pager_;
    Scope scope_;
    Clip& art_; ///< gone once the scope is cleared
};

HintOverlay::HintOverlay(AppRoot& app, Clip& screen, Scope& owner, Pager* pager)
    : app_(app), screen_(screen), owner_(owner), pager_(pager) {}

HintOverlay::~HintOverlay() = default;

void HintOverlay::checkIfHintIsNeeded() {
    for (const HintSheet* sheet : hintsDue(app_.label(), app_.store()))
        hints_.push_back(std::make_unique<Hint>(*sheet, *this));
}

void HintOverlay::expect(AppRoot& app, Clip& screen, std::string_view label) {
    for (const HintSheet* sheet : hintsDue(label, app.store()))
        addArt(*sheet, screen, app.runtime().art);
}

void resetHints(SettingsStore& store) {
    for (const HintSheet& sheet : hintSheets())
        store.write(sheet.key(), false);
}

} // namespace armavox
