#include "shell/home/MessageTicker.h"

#include "shell/AppRoot.h"

#include <algorithm>
#include <cmath>

namespace armavox {
namespace {

struct LinkPage {
    std::string_view label;
    std::string BuildSettings::*link;
    bool isPromotion = false;
};

constexpr LinkPage linkPages[] = {
    {.label = "facebook", .link = &BuildSettings::facebookLink},
    {.label = "twitter", .link = &BuildSettings::twitterLink},
    {.label = "rate", .link = &BuildSettings::rateLink},
    {.label = "qor", .link = &BuildSettings::partnerStoreLink, .isPromotion = true},
    {.label = "ostrax", .link = &BuildSettings::ostraLink, .isPromotion = true},
    {.label = "peltax", .link = &BuildSettings::peltaLink, .isPromotion = true},
};

constexpr int visitsWithoutPromotions = 3;
constexpr Duration messageInterval = 4500ms;
constexpr Duration promotionInterval = 10s;
constexpr Duration fade = 500ms;

const LinkPage* linkPageShownBy(const Clip& pages) {
    const auto found = std::ranges::find(linkPages, pages.label(), &LinkPage::label);
    return found == std::end(linkPages) ? nullptr : found;
}

} // namespace

MessageTicker::MessageTicker(AppRoot& app, Clip& pages, SocialRow& socialRow, int visitCount, Scope& owner)
    : app_(app), pages_(pages), socialRow_(socialRow), skipsPromotions_(visitCount < visitsWithoutPromotions),
      scope_(owner.inner()), messageTimer_(owner.inner()) {
    showStartPage();
    scope_.tweenFrom(pages, 1s, {.alpha = 0}).delay(500ms);
    restartTimer(messageInterval);
    pages.on(Touch::tap, scope_, [this] { openLinkOfPage(); });
}

void MessageTicker::leave() {
    messageTimer_.clear();
    // This takes over a fade between two pages, and the change of page with it.
    scope_.tween(pages_, 300ms, {.alpha = 0}).delay(100ms);
}

/// The last page is drawn half as often as each of the others.
void MessageTicker::showStartPage() {
    pages_.showFrame(static_cast<int>(std::lround(app_.runtime().random.between(0.5, pages_.frames()))));
    if (showsPromotion())
        pages_.previousFrame();
}

void MessageTicker::restartTimer(Duration interval) {
    messageTimer_.clear();
    messageTimer_.every(interval, [this] { fadeDown(); });
}

void MessageTicker::fadeDown() {
    scope_.tween(pages_, fade, {.alpha = 0}).then([this] {
        if (pages_.label() == "lastMessage")
            pages_.showFrame("firstMessage");
        else
            moveToNextFrame();
        scope_.tween(pages_, fade, {.alpha = 1});
    });
}

void MessageTicker::moveToNextFrame() {
    pages_.nextFrame();
    if (showsPromotion() && skipsPromotions_)
        pages_.nextFrame();

    if (showsPromotion()) {
        restartTimer(promotionInterval);
        socialRow_.moveOut();
    } else {
        restartTimer(messageInterval);
        socialRow_.bringBack();
    }
}

bool MessageTicker::showsPromotion() const {
    const LinkPage* page = linkPageShownBy(pages_);
    return page && page->isPromotion;
}

void MessageTicker::openLinkOfPage() const {
    if (const LinkPage* page = linkPageShownBy(pages_))
        app_.runtime().device.openLink(app_.settings().*page->link);
}

} // namespace armavox
