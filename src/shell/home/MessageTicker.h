#pragma once

#include "shell/home/SocialRow.h"

namespace armavox {

/// Fades through the pages of the home screen's message strip, and opens the link of a page that is tapped. Pages that
/// promote other products stay longer and take the social row's place, but newcomers are spared them.
class MessageTicker {
public:
    MessageTicker(AppRoot& app, Clip& pages, SocialRow& socialRow, int visitCount, Scope& owner);

    /// Fades out on the page it shows, which can still be tapped.
    void leave();

private:
    void showStartPage();
    void restartTimer(Duration interval);
    void fadeDown();
    void moveToNextFrame();
    bool showsPromotion() const;
    void openLinkOfPage() const;

    AppRoot& app_;
    Clip& pages_;
    SocialRow& socialRow_;
    bool skipsPromotions_;
    Scope scope_;
    Scope messageTimer_;
};

} // namespace armavox
