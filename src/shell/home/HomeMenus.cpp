#include "shell/home/HomeMenus.h"

#include "shell/AppRoot.h"
#include "shell/home/OffStage.h"

#include <utility>

namespace armavox {
namespace {

constexpr Duration fade = 500ms;

EdgeControl edgeControl(Clip& clip, double (*offStage)(const Clip&)) {
    return {.clip = clip, .stagingX = clip.x(), .awayX = offStage(clip)};
}

} // namespace

HomeMenus::HomeMenus(AppRoot& app, Clip& screen, Scope& owner)
    : scope_(owner.inner()), edgeControls_{edgeControl(screen["gear_Settings"], offRight),
                                           edgeControl(screen["sound_Settings"], offRight),
                                           edgeControl(screen["home_Quit"], offLeft)},
      settings_{screen["settings_Menu_All_Home"]}, quit_{screen["settings_Quit_All_Home"]},
      blackOut_(screen["homeBlackOut"]), options_(app, settings_.clip["settings_tab_Options_01"], scope_) {
    screen["gear_Settings"].on(Touch::tap, scope_, [this] { toggleSettings(); });
    settings_.clip["settings_btn_Cancel"].on(Touch::tap, scope_, [this] { closeSettings(); });
    settings_.clip["settings_btn_Save"].on(Touch::tap, scope_, [this] {
        options_.save();
        closeSettings();
    });

    screen["home_Quit"].on(Touch::tap, scope_, [this] { openQuitMenu(); });
    quit_.clip["settings_btn_Cancel"].on(Touch::tap, scope_, [this] { deactivate(quit_); });
    quit_.clip["settings_btn_Quit"].on(Touch::tap, scope_, [&app] { app.runtime().device.quit(); });

    Input& input = app.runtime().input;
    input.keyDown.listen(scope_, [this](KeyEvent& event) { onMenuKeyDown(event); });
    input.keyUp.listen(scope_, [this] { menuIsActive_ = false; });
}

void HomeMenus::onMenuKeyDown(KeyEvent& event) {
    if (event.key != Key::menu)
        return;
    event.consumed = true;
    if (!blackOut_.visible() && !quit_.clip.visible() && !std::exchange(menuIsActive_, true))
        toggleSettings();
}

void HomeMenus::toggleSettings() {
    if (settings_.clip.visible())
        closeSettings();
    else
        activate(settings_);
}

void HomeMenus::openQuitMenu() {
    if (!quit_.clip.visible())
        activate(quit_);
}

void HomeMenus::closeSettings() {
    options_.revert();
    deactivate(settings_);
}

void HomeMenus::activate(Menu& menu) {
    for (const EdgeControl& control : edgeControls_)
        scope_.tween(control.clip, fade, {.x = control.awayX});
    menu.opening = ++openings_;
    menu.clip.show();
    menu.clip.setChildrenTakeInput(true);
    menu.clip.setAlpha(0);
    scope_.tween(menu.clip, fade, {.alpha = 1});
}

void HomeMenus::deactivate(Menu& menu) {
    for (const EdgeControl& control : edgeControls_)
        scope_.tween(control.clip, fade, {.x = control.stagingX});
    menu.clip.setChildrenTakeInput(false); // or a box ticked during the fade would still be ticked at the next opening
    scope_.tween(menu.clip, fade, {.alpha = 0}).then([this, opening = openings_] { hideMenusUpTo(opening); });
}

/// A menu opened during the fade stays: it has sent the buttons away, and only its closing brings them back.
void HomeMenus::hideMenusUpTo(int opening) {
    for (Menu* menu : {&settings_, &quit_}) {
        if (menu->opening <= opening)
            menu->clip.hide();
    }
}

} // namespace armavox
