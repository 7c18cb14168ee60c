#pragma once

#include "shell/Screen.h"

namespace armavox {

class AppRoot;

/// Home, the carousel or the tutorials: a screen whose controls tween out before it is left. It is left once a visit,
/// towards the destination chosen first, and the back key never gets past it.
class FrontScreen : public Screen {
public:
    /// True from the entry until the leave starts.
    bool canExecuteFunctions() const { return canExecuteFunctions_; }

protected:
    FrontScreen(AppRoot& app, std::string_view symbol);

    /// Runs `tweenOut` and enters `label` when `duration` is up, whatever becomes of the tweens. Does nothing if the
    /// screen is already being left.
    void leaveFor(std::string label, Duration duration, const Action& tweenOut);

    virtual void onBackKeyDown() {}

    AppRoot& app;

private:
    void onKeyDown(KeyEvent& event);

    bool canExecuteFunctions_ = true;
};

} // namespace armavox
