#include "shell/home/SocialRow.h"

#include "shell/AppRoot.h"
#include "shell/home/OffStage.h"

namespace armavox {
namespace {

struct ButtonSheet {
    std::string_view face, shadow, label;
    std::string BuildSettings::*link;
    Duration labelLag;
};

constexpr ButtonSheet buttonSheets[] = {
    {"homeFacebook", "homeShadow01", "homeFacebookType", &BuildSettings::facebookLink, 200ms},
    {"homeTwitter", "homeShadow02", "homeTwitterType", &BuildSettings::twitterLink, 100ms},
    {"homeRate", "homeShadow03", "homeRateType", &BuildSettings::rateLink, 0ms},
};

constexpr std::size_t middle = 1;
constexpr double shadowAlpha = 0.5;
constexpr Duration fanOut = 250ms;
constexpr Duration makeWay = 200ms;

} // namespace

SocialRow::SocialRow(AppRoot& app, Clip& screen, Scope& owner) : scope_(owner.inner()), bar_(screen["homeBarBlack01"]) {
    const bool labelsHaveRoom = !app.settings().adVersion; // the banner stands where they would
    for (const ButtonSheet& sheet : buttonSheets) {
        const Button& button = buttons_.emplace_back(Button{.face = Placed(screen[sheet.face]),
                                                            .shadow = Placed(screen[sheet.shadow]),
                                                            .label = Placed(screen[sheet.label]),
                                                            .labelLag = sheet.labelLag});
        button.label.clip.setVisible(labelsHaveRoom);
        button.face.clip.showFrame(labelsHaveRoom ? 1 : 2);
        button.face.clip.on(Touch::tap, scope_,
                            [&app, link = sheet.link] { app.runtime().device.openLink(app.settings().*link); });
    }
    tweenIn();
}

/// The bar slides in, and the buttons fan out on it from the middle one.
void SocialRow::tweenIn() {
    const Targets gathered{.x = buttons_[middle].face.rest.x, .alpha = 0};
    for (const Button& button : buttons_) {
        button.face.clip.set(gathered);
        button.label.clip.set(gathered);
        button.shadow.clip.setAlpha(0);
    }
    scope_.tweenFrom(bar_.clip, 250ms, {.x = offLeft(bar_.clip), .alpha = 0}).then([this] { fadeInFlags(); });
}

void SocialRow::fadeInFlags() {
    for (const Button& button : buttons_) {
        const Duration duration = &button == &buttons_[middle] ? 2 * fanOut : fanOut;
        Tween& arrival = scope_.tween(button.face.clip, duration, {.x = button.face.rest.x, .alpha = 1});
        if (&button == &buttons_.front())
            arrival.then([this] { fadeInShadows(); });
        scope_.tween(button.label.clip, fanOut, {.x = button.label.rest.x, .alpha = 1});
    }
}

void SocialRow::fadeInShadows() {
    for (const Button& button : buttons_)
        scope_.tween(button.shadow.clip, 250ms, {.alpha = shadowAlpha});
}

void SocialRow::moveOut() {
    scope_.tween(bar_.clip, makeWay, {.x = offRight(bar_.clip), .alpha = 0});
    for (const auto& [face, shadow, label, labelLag] : buttons_) {
        scope_.tween(face.clip, makeWay, {.x = offLeft(face.clip), .alpha = 0});
        scope_.tween(shadow.clip, makeWay, {.x = offLeft(shadow.clip), .alpha = 0});
        scope_.tween(label.clip, makeWay, {.y = offBottom(label.clip), .alpha = 0}).delay(labelLag);
    }
}

void SocialRow::bringBack() {
    scope_.tween(bar_.clip, makeWay, {.x = bar_.rest.x, .alpha = 1});
    for (const auto& [face, shadow, label, labelLag] : buttons_) {
        scope_.tween(face.clip, makeWay, {.x = face.rest.x, .alpha = 1});
        scope_.tween(shadow.clip, makeWay, {.x = shadow.rest.x, .alpha = shadowAlpha});
        scope_.tween(label.clip, makeWay, {.y = label.rest.y, .alpha = 1});
    }
}

void SocialRow::leave() {
    scope_.tween(bar_.clip, closeAnimationSpeed, {.x = offLeft(bar_.clip), .alpha = 0});
    for (const auto& [face, shadow, label, labelLag] : buttons_) {
        scope_.tween(face.clip, closeAnimationSpeed, {.x = offLeft(face.clip)});
        scope_.tween(shadow.clip, closeAnimationSpeed, {.x = offLeft(shadow.clip), .alpha = 0});
        scope_.tween(label.clip, closeAnimationSpeed, {.alpha = 0});
    }
}

} // namespace armavox
