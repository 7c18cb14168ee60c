#include "weapons/common/stage/StageSettings.h"

#include "platform/store/OptionCode.h"
#include "widgets/StoredOrientation.h"

namespace armavox {
namespace {

struct SharedSwitch {
    std::string_view key;
    bool StageSettings::*field;
};

constexpr SharedSwitch sharedSwitches[]{
    {"showHintsData", &StageSettings::showHints},
    {"dimGearData", &StageSettings::dimGear},
    {"leftyFlipData", &StageSettings::leftyFlip},
};

struct WeaponSwitch {
    StageOption option;
    bool GunOptions::*field;
    bool onByDefault;
};

constexpr WeaponSwitch weaponSwitches[]{
    {StageOption::unlimitedAmmo, &GunOptions::unlimitedAmmo, false},
    {StageOption::simulateJams, &GunOptions::simulateJams, true},
    {StageOption::autoReload, &GunOptions::autoReload, false},
    {StageOption::smokeEffects, &GunOptions::simulateSmokeEffects, false},
    {StageOption::useAccelerometer, &GunOptions::useAccelerometer, true},
    {StageOption::enableWiggleBelt, &GunOptions::enableWiggleBelt, true},
    {StageOption::simulateOverheat, &GunOptions::simulateOverHeating, true},
    {StageOption::enableCameraFlash, &GunOptions::enableCameraFlash, false},
    {StageOption::enableFlickerFlash, &GunOptions::enableFlashPulsate, false},
};

} // namespace

StageSettings StageSettings::read(const SettingsStore& store, const StageKeys& keys) {
    StageSettings settings;
    for (const auto& [key, field] : sharedSwitches)
        settings.*field = readOption(store, key, settings.*field);
    settings.rotate180 = readOrientation(store).value_or(settings.rotate180);
    for (const WeaponSwitch& row : weaponSwitches) {
        if (keys.offered.has(row.option))
            settings.chosen.set(row.option, readOption(store, keys.key(row.option), row.onByDefault));
    }
    return settings;
}

void StageSettings::write(SettingsStore& store, const StageKeys& keys) const {
    for (const auto& [key, field] : sharedSwitches)
        writeOption(store, key, this->*field);
    writeOrientation(store, rotate180);
    for (const WeaponSwitch& row : weaponSwitches) {
        if (keys.offered.has(row.option))
            writeOption(store, keys.key(row.option), chosen.has(row.option));
    }
}

void StageSettings::applyTo(GunOptions& options, const StageKeys& keys) const {
    for (const WeaponSwitch& row : weaponSwitches) {
        if (keys.offered.has(row.option))
            options.*row.field = chosen.has(row.option);
    }
}

} // namespace armavox
