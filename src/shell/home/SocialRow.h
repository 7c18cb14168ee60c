#pragma once

#include "platform/display/Clip.h"

namespace armavox {

class AppRoot;

/// The Facebook, Twitter and rate buttons on their black bar. Making it starts their intro.
class SocialRow {
public:
    SocialRow(AppRoot& app, Clip& screen, Scope& owner);

    /// Clears the way for a promotion page of the ticker.
    void moveOut();
    void bringBack();
    void leave();

private:
    /// A clip and the place where the art put it.
    struct Placed {
        explicit Placed(Clip& clip) : clip(clip), rest(clip.position()) {}

        Clip& clip;
        Point rest;
    };

    struct Button {
        Placed face;
        Placed shadow;
        Placed label;
        Duration labelLag; ///< the labels drop away one after another
    };

    void tweenIn();
    void fadeInFlags();
    void fadeInShadows();

    Scope scope_;
    Placed bar_;
    std::vector<Button> buttons_; ///< from left to right
};

} // namespace armavox
