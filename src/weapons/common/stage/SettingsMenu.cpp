#include "weapons/common/stage/SettingsMenu.h"

#include <algorithm>

namespace armavox {
namespace {

constexpr Duration fadeTime = 500ms;

constexpr std::pair<std::string_view, bool StageSettings::*> displayBoxes[]{
    {"settings_btn_Hints", &StageSettings::showHints},
    {"settings_btn_Dim", &StageSettings::dimGear},
    {"settings_btn_Lefty", &StageSettings::leftyFlip},
};

struct OptionRow {
    StageOption option;
    std::string_view box;
    std::string_view caption;
};

constexpr OptionRow flashRow{StageOption::enableCameraFlash, "settings_btn_Flash", "settings_txt_Flash"};
constexpr OptionRow flickerRow{StageOption::enableFlickerFlash, "settings_btn_Flicker_Flash",
                               "settings_txt_Flicker_Flash"};

constexpr OptionRow optionRows[]{
    {StageOption::unlimitedAmmo, "settings_btn_UnlimitedAmmo", "settings_txt_UnlimitedAmmo"},
    {StageOption::simulateJams, "settings_btn_Jams", "settings_txt_Jams"},
    {StageOption::autoReload, "settings_btn_AutoReload", "settings_txt_AutoReload"},
    {StageOption::smokeEffects, "settings_btn_Smoke", "settings_txt_Smoke"},
    {StageOption::useAccelerometer, "settings_btn_Accel", "settings_txt_Accel"},
    {StageOption::enableWiggleBelt, "settings_btn_Belt", "settings_txt_Belt"},
    {StageOption::simulateOverheat, "settings_btn_Overheat", "settings_txt_Overheat"},
    flashRow,
    flickerRow,
};

bool isShown(const OptionRow& row, const SettingsMenu::Rows& rows) {
    const bool needsTorch = row.option == flashRow.option || row.option == flickerRow.option;
    return rows.offered.has(row.option) && (rows.hasTorch || !needsTorch);
}

std::string_view captionOf(const OptionRow& row, const SettingsMenu::Rows& rows) {
    const auto label = std::ranges::find(rows.labels, row.option, &OptionLabel::option);
    return label == rows.labels.end() ? row.caption : label->caption;
}

} // namespace

SettingsMenu::SettingsMenu(Clip& menu, Scope& owner, StageSettings& settings, Rows rows)
    : clip(menu), scope_(owner.inner()), settings_(settings), rows_(std::move(rows)),
      displayTab_(menu["settings_tab_Options_01"]), weaponTab_(menu["settings_tab_Options_02"]),
      selectionArrow_(menu["selectionArrow"]), arrows_(selectionArrow_, scope_), radios_(displayTab_, scope_) {
    clip.hide();
    layOutRows(clip, rows_);
    switchTabs(1);
    clip["settings_tab_01"].on(Touch::begin, scope_, [this] { switchTabs(1); });
    clip["settings_tab_02"].on(Touch::begin, scope_, [this] { switchTabs(2); });
    wireDisplayTab();
    wireWeaponTab();
}

void SettingsMenu::layOutRows(Clip& menu, const Rows& rows) {
    Clip& tab = menu["settings_tab_Options_02"];
    int taken = 0;
    const auto nextSlot = [&] { return tab["slot" + std::to_string(taken + 1)].position(); };
    for (const OptionRow& row : optionRows) {
        tab[row.box].hide();
        tab[row.caption].hide();
        if (row.option == flickerRow.option)
            tab["settings_txt_Performance"].setPosition(nextSlot());
        if (!isShown(row, rows))
            continue;
        for (const std::string_view part : {row.box, captionOf(row, rows)}) {
            tab[part].setPosition(nextSlot());
            tab[part].show();
        }
        ++taken;
    }
}

void SettingsMenu::wireDisplayTab() {
    for (const auto& [box, field] : displayBoxes)
        onPress(displayTab_[box], [&on = settings_.*field] { on = !on; });
    radios_.pressed.listen(scope_, [this](Orientation chosen) {
        settings_.rotate180 = chosen;
        switched();
    });
}

void SettingsMenu::wireWeaponTab() {
    weaponTab_[flashRow.box].on(Touch::begin, scope_, [this] { blinkFlashRow(); });
    for (const OptionRow& row : optionRows) {
        onPress(weaponTab_[row.box],
                [&chosen = settings_.chosen, option = row.option] { chosen.set(option, !chosen.has(option)); });
    }
}

void SettingsMenu::onPress(Clip& control, Action change) {
    control.on(Touch::begin, scope_, [this, change = std::move(change)] {
        change();
        switched();
    });
}

void SettingsMenu::open() {
    clip.show();
    clip.setAlpha(0);
    scope_.tween(clip, fadeTime, {.alpha = 1});
    arrows_.killAllTweens();
    arrows_.beginArrowAnimation();
}

void SettingsMenu::close() {
    scope_.tween(clip, fadeTime, {.alpha = 0}).then([this] { clip.hide(); });
    arrows_.killAllTweens();
}

void SettingsMenu::update() {
    for (const auto& [box, field] : displayBoxes)
        showTicked(displayTab_[box], settings_.*field);
    radios_.show(settings_.rotate180);
    for (const OptionRow& row : optionRows)
        showTicked(weaponTab_[row.box], settings_.chosen.has(row.option));

    const bool canFlicker = isShown(flickerRow, rows_) && settings_.chosen.has(flashRow.option);
    weaponTab_[flickerRow.box].setVisible(canFlicker);
    weaponTab_[flickerRow.caption].setVisible(canFlicker);
    weaponTab_["settings_txt_Performance"].setVisible(rows_.performanceNote && !canFlicker &&
                                                      (rows_.hasTorch || rows_.offered.has(flickerRow.option)));
}

void SettingsMenu::switchTabs(int activeTab) {
    displayTab_.setVisible(activeTab == 1);
    weaponTab_.setVisible(activeTab == 2);
    clip["settings_tab_01"].showFrame(activeTab == 1 ? "Active" : "Deactive");
    clip["settings_tab_02"].showFrame(activeTab == 2 ? "Active" : "Deactive");
    selectionArrow_.setMirrored(activeTab == 1);
}

/// The camera takes a moment to be claimed or given up.
void SettingsMenu::blinkFlashRow() {
    for (const std::string_view part : {flashRow.box, captionOf(flashRow, rows_)}) {
        weaponTab_[part].setAlpha(0.5);
        scope_.tween(weaponTab_[part], 300ms, {.alpha = 1}).delay(1s);
    }
}

} // namespace armavox
