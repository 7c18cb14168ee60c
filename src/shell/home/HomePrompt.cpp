#include "shell/home/HomePrompt.h"

#include "shell/AppRoot.h"

#include <algorithm>

namespace armavox {
namespace {

const PromptSheet promptSheets[] = {
    {.clip = "rateAll", .visitCounts = {8, 25, 100}, .key = "hasRatedData", .link = &BuildSettings::rateLink},
    {.clip = "crossPromoteOstraAll",
     .visitCounts = {15, 40},
     .key = "hasClickedOstraData",
     .link = &BuildSettings::ostraLink},
    {.clip = "crossPromotePeltaAll",
     .visitCounts = {20, 50},
     .key = "hasClickedPeltaData",
     .link = &BuildSettings::peltaLink},
};

constexpr Targets vanished{.scaleX = 0, .scaleY = 0, .alpha = 0};

} // namespace

const PromptSheet* promptDue(int visitCount, const SettingsStore& store) {
    for (const PromptSheet& sheet : promptSheets) {
        if (std::ranges::count(sheet.visitCounts, visitCount) > 0 && !store.readFlag(sheet.key))
            return &sheet;
    }
    return nullptr;
}

HomePrompt::HomePrompt(const PromptSheet& sheet, AppRoot& app, Clip& screen, Scope& owner)
    : sheet_(sheet), app_(app), prompt_(screen[sheet.clip]), blackOut_(screen["homeBlackOut"]), scope_(owner.inner()) {
    blackOut_.show();
    prompt_.show();
    scope_.tweenFrom(prompt_, 1s, vanished);
    prompt_["rateYes"].on(Touch::tap, scope_, [this] { yes(); });
    prompt_["rateLater"].on(Touch::tap, scope_, [this] { later(); });
    app.bannerVisibilityOff();
}

void HomePrompt::yes() {
    app_.store().write(sheet_.key, true);
    app_.store().flush();
    shrink(500ms);
    app_.runtime().device.openLink(app_.settings().*sheet_.link);
}

void HomePrompt::later() {
    scope_.tween(blackOut_, 300ms, {.alpha = 0});
    shrink(300ms);
}

void HomePrompt::shrink(Duration duration) {
    scope_.tween(prompt_, duration, vanished).then([this] { hide(); });
}

void HomePrompt::hide() {
    blackOut_.hide();
    prompt_.hide();
    if (app_.settings().adVersion)
        app_.bannerVisibilityOn();
}

} // namespace armavox
