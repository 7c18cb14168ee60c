#include "weapons/common/stage/StatusLights.h"

namespace armavox {

Light Light::of(std::string_view symbol, std::function<bool(const StageGun&)> test) {
    return {symbol, [test = std::move(test)](const StageGun& gun, Clip& light) { show(light, test(gun)); }};
}

void Light::show(Clip& light, bool second) {
    light.showFrame(second ? 2 : 1);
}

Light Light::safety() {
    return of("light_Safety", [](const StageGun& gun) { return !gun.onSafe(); });
}

Light Light::ammunition() {
    return {"light_Ammunition", [](const StageGun& gun, Clip& light) {
                const bool loaded = gun.bulletCount() > 0;
                show(light, loaded);
                light["bulletCount_txt"].setText(
                    loaded && !gun.options.unlimitedAmmo ? std::to_string(gun.bulletCount()) : "");
            }};
}

Light Light::ready() {
    return of("light_Ready", &StageGun::isReady);
}

Light Light::hammer() {
    return of("light_Hammer", &StageGun::isCocked);
}

Light Light::jam() {
    return of("light_Jam", [](const StageGun& gun) { return !gun.rifleIsJammed(); });
}

StatusLights::StatusLights(Clip& strip, ArtLibrary& art, const std::vector<Light>& lights) {
    for (std::size_t i = 0; i < lights.size(); ++i) {
        if (lights[i].symbol.empty())
            continue;
        Clip& clip = strip.add(art.symbol(lights[i].symbol));
        clip.setName("warningSymbol0" + std::to_string(i + 1));
        lights_.push_back({&clip, lights[i].refresh});
    }

    constexpr double pitch = 68;
    double x = -pitch * (static_cast<double>(lights_.size()) - 1) / 2;
    for (const Fitted& light : lights_) {
        light.clip->setX(x);
        x += pitch;
    }
}

void StatusLights::fl_warningSymbols(const StageGun& gun) const {
    for (const auto& [clip, refresh] : lights_)
        refresh(gun, *clip);
}

} // namespace armavox
