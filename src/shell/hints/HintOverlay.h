#pragma once

#include "platform/display/Clip.h"
#include "shell/hints/HintSheet.h"

namespace armavox {

class AppRoot;
class SettingsStore;

/// What the user is in the middle of, on a screen where that changes what a touch means.
struct UserActivity {
    std::function<bool()> userIsSwiping = [] { return false; };
    std::function<bool()> userInteractingWithGunName = [] { return false; };
};

/// The first-use hints of one visit to a screen. The hinted controls keep their own handlers.
class HintOverlay {
public:
    HintOverlay(AppRoot& app, Clip& screen, Scope& owner, UserActivity activity = {});
    ~HintOverlay();

    /// Fades in each hint of the screen now shown that has not been dismissed for good.
    void checkIfHintIsNeeded();

private:
    class Hint;

    AppRoot& app_;
    Clip& screen_;
    Scope& owner_;
    UserActivity activity_;
    std::vector<std::unique_ptr<Hint>> hints_;
};

/// Makes every hint show again from the next entry of its screen on. The caller flushes.
void resetHints(SettingsStore& store);

} // namespace armavox
