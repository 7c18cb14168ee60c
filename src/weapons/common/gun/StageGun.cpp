#include "weapons/common/gun/StageGun.h"

#include <array>
#include <charconv>

namespace armavox {

StageGun::StageGun(WeaponHost& host, std::string_view symbol, GunOptions defaults)
    : Clip(host.runtime().art.symbol(symbol)), host(host), runtime(host.runtime()), scope(runtime.scheduler),
      options(defaults), defaults_(defaults) {}

void StageGun::setUp() {
    options = defaults_;
    bulletCount = 0;
}

double StageGun::stageGunX() const {
    const bool dragged = x() != stageGunX_ + recoilOffset_;
    return dragged ? x() - recoilOffset_ : stageGunX_;
}

void StageGun::place(double restX, double recoilOffset) {
    stageGunX_ = restX;
    recoilOffset_ = recoilOffset;
    setX(restX + recoilOffset);
}

double StageGun::get(Property property) const {
    return property == Property::x ? stageGunX() : Clip::get(property);
}

void StageGun::set(Property property, double value) {
    if (property == Property::x)
        place(value, recoilOffset_);
    else
        Clip::set(property, value);
}

Clip& StageGun::addEffect(const Symbol& symbol, Depth depth) {
    Clip& effect = add(symbol);
    effect.setInput(false);
    const bool above = depth.side == Depth::Side::above;
    if (!depth.part.empty())
        effect.setIndex((*this)[depth.part].index() + (above ? 1 : 0));
    else if (!above)
        effect.setIndex(0);
    return effect;
}

std::optional<std::string> StageGun::field(std::string_view name) const {
    constexpr std::array modes{"safe", "semi", "auto", "autoslow"};
    if (name == "firingMode")
        return modes[static_cast<std::size_t>(firingMode)];
    if (auto number = numberField(
            name,
            {{"bulletCount", bulletCount}, {"magazineCapacity", options.magazineCapacity}, {"stageGunX", stageGunX()}}))
        return number;

    return flagField(name, {
                               {"unlimitedAmmo", options.unlimitedAmmo},
                               {"autoReload", options.autoReload},
                               {"simulateJams", options.simulateJams},
                               {"simulateSmokeEffects", options.simulateSmokeEffects},
                               {"enableCameraFlash", options.enableCameraFlash},
                               {"enableFlashPulsate", options.enableFlashPulsate},
                               {"useAccelerometer", options.useAccelerometer},
                               {"enableWiggleBelt", options.enableWiggleBelt},
                               {"simulateOverHeating", options.simulateOverHeating},
                               {"magazineInGun", magazineInGun},
                               {"magazineIsAnimating", magazineIsAnimating},
                               {"rifleIsJammed", rifleIsJammed},
                               {"boltReleaseEngaged", boltReleaseEngaged},
                               {"isCocked", isCocked},
                               {"repeatCycle", repeatCycle},
                               {"triggerTouched", triggerTouched},
                               {"manualEject", manualEject},
                               {"ready", isReady()},
                           });
}

std::optional<std::string> StageGun::flagField(std::string_view name, std::initializer_list<NamedFlag> flags) {
    for (const auto& [flagName, value] : flags) {
        if (flagName == name)
            return value ? "true" : "false";
    }
    return std::nullopt;
}

std::optional<std::string> StageGun::numberField(std::string_view name, std::initializer_list<NamedNumber> numbers) {
    for (const auto& [numberName, value] : numbers) {
        if (numberName == name) {
            std::array<char, 32> text{};
            return std::string(text.data(),
                               std::to_chars(text.begin(), text.end(), value, std::chars_format::general, 12).ptr);
        }
    }
    return std::nullopt;
}

} // namespace armavox
