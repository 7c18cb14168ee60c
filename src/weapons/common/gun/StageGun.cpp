#include "weapons/common/gun/StageGun.h"

#include <array>

namespace armavox {

StageGun::StageGun(WeaponHost& host, std::string_view symbol, GunOptions defaults)
    : Clip(host.surroundings().art.symbol(symbol)), host(host), surroundings(host.surroundings()),
      scope(surroundings.scheduler), options(defaults), defaults_(defaults) {}

void StageGun::setUp() {
    options = defaults_;
    clearRounds();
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

const Symbol& StageGun::effectArt(std::string_view name, double swellsTo) {
    const Symbol& symbol = surroundings.art.symbol(name);
    // Twice as large each time, so that each level that it passes as it swells is one of those readied.
    for (double scale = 1; scale < swellsTo; scale *= 2)
        readyAt(symbol, scale);
    readyAt(symbol, swellsTo);
    return symbol;
}

void StageGun::readyAt(const Symbol& part, double scale) {
    Clip* ahead = surroundings.upcoming.find(effectsAhead);
    if (!ahead)
        ahead = &surroundings.upcoming.add(std::make_unique<Clip>(std::string(effectsAhead)));
    ahead->add(part).setScale(scale);
    surroundings.upcomingChanged();
}

void StageGun::readyEffectsAt(double width, double height) {
    if (Clip* ahead = surroundings.upcoming.find(effectsAhead)) {
        scaleAsPlaced(*ahead, width, height);
        surroundings.upcomingChanged();
    }
}

void StageGun::readyEffectsAlsoAt(double width, double height) {
    const Clip* ahead = surroundings.upcoming.find(effectsAhead);
    if (!ahead)
        return;
    Clip* other = surroundings.upcoming.find(effectsAtOtherZoom);
    if (!other) {
        other = &surroundings.upcoming.add(std::make_unique<Clip>(std::string(effectsAtOtherZoom)));
        for (const auto& effect : ahead->children())
            other->add(effect->symbol()).setScale(effect->scaleX());
    }
    scaleAsPlaced(*other, width, height);
    surroundings.upcomingChanged();
}

void StageGun::scaleAsPlaced(Clip& effects, double width, double height) const {
    effects.setScaleX(width / box().width);
    effects.setScaleY(height / box().height);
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
    Readout readout(name);
    report(readout);
    return readout.answer();
}

void StageGun::report(Readout& readout) const {
    constexpr std::array modes{"safe", "semi", "auto", "autoslow"};
    readout.word("firingMode", modes[static_cast<std::size_t>(firingMode_)]);
    readout.number("bulletCount", bulletCount_);
    readout.number("stageGunX", stageGunX());
    readout.flag("magazineInGun", magazineInGun_);
    readout.flag("magazineIsAnimating", magazineIsAnimating_);
    readout.flag("rifleIsJammed", rifleIsJammed_);
    readout.flag("boltReleaseEngaged", boltReleaseEngaged_);
    readout.flag("isCocked", isCocked_);
    readout.flag("repeatCycle", repeatCycle_);
    readout.flag("triggerTouched", triggerTouched_);
    readout.flag("manualEject", manualEject_);
    readout.flag("ready", isReady());
    options.report(readout);
}

} // namespace armavox
