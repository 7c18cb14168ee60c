#pragma once

#include "platform/display/Clip.h"
#include "shell/hints/HintSheet.h"

namespace armavox {

class AppRoot;
class Pager;
class SettingsStore;

/// The first-use hints of one visit to a screen. The hinted controls keep their own handlers.
class HintOverlay {
public:
    /// On a screen that has a `pager`, a swipe changes what a touch means.
    HintOverlay(AppRoot& app, Clip& screen, Scope& owner, Pager* pager = nullptr);
    ~HintOverlay();

    /// Fades in each hint of the screen now shown that has not been dismissed for good.
    void checkIfHintIsNeeded();
    /// Adds to `screen`, the art of the screen `label` that is about to be entered, the hints that it will show.
    static void expect(AppRoot& app, Clip& screen, std::string_view label);

private:
    class Hint;

    AppRoot& app_;
    Clip& screen_;
    Scope& owner_;
    Pager* pager_;
    std::vector<std::unique_ptr<Hint>> hints_;
};

/// Makes every hint show again from the next entry of its screen on. The caller flushes.
void resetHints(SettingsStore& store);

} // namespace armavox
