#pragma once

#include "platform/display/Clip.h"
#include "shell/BuildSettings.h"

namespace armavox {

class AppRoot;
class SettingsStore;

struct PromptSheet {
    std::string_view clip;
    std::vector<int> visitCounts; ///< it shows after this many earlier visits
    std::string_view key;         ///< holds true once the user has said yes
    std::string BuildSettings::*link;
};

/// Null on most visits.
const PromptSheet* promptDue(int visitCount, const SettingsStore& store);

/// A request to rate the app or to get a sibling app. Making it shows it, over a blackout and in place of the banner.
class HomePrompt {
public:
    HomePrompt(const PromptSheet& sheet, AppRoot& app, Clip& screen, Scope& owner);

private:
    void yes();
    void later();
    void shrink(Duration duration);
    void hide();

    const PromptSheet& sheet_;
    AppRoot& app_;
    Clip& prompt_;
    Clip& blackOut_;
    Scope scope_;
};

} // namespace armavox
