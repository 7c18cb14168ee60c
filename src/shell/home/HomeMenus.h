#pragma once

#include "platform/input/Input.h"
#include "shell/home/HomeOptions.h"

#include <array>

namespace armavox {

/// A button at the edge of the screen, which slides away while a menu is open.
struct EdgeControl {
    Clip& clip;
    double stagingX;
    double awayX;
};

/// Opens and closes the home screen's settings menu and quit menu. A menu counts as shown until its fade has ended.
class HomeMenus {
public:
    HomeMenus(AppRoot& app, Clip& screen, Scope& owner);

    /// The gear, the music switch and the quit button.
    const std::array<EdgeControl, 3>& edgeControls() const { return edgeControls_; }

private:
    struct Menu {
        Clip& clip;
        int opening = 0; ///< which opening of a menu was its last, counted over both
    };

    void onMenuKeyDown(KeyEvent& event);
    void toggleSettings();
    void openQuitMenu();
    void closeSettings();
    void activate(Menu& menu);
    void deactivate(Menu& menu);
    void hideMenusUpTo(int opening);

    Scope scope_;
    std::array<EdgeControl, 3> edgeControls_;
    Menu settings_;
    Menu quit_;
    const Clip& blackOut_;
    HomeOptions options_;
    int openings_ = 0;
    bool menuIsActive_ = false; ///< the menu key now held down has had its effect
};

} // namespace armavox
