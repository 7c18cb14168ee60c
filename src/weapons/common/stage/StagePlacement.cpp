#include "weapons/common/stage/StagePlacement.h"

#include "platform/display/DrawList.h"

namespace armavox {
namespace {

using Level = StagePlacement::Level;

constexpr std::pair<std::string_view, double Level::*> levelFields[]{
    {"ZoomX", &Level::x},     {"ZoomFlippedX", &Level::flippedX}, {"ZoomY", &Level::y},
    {"Width", &Level::width}, {"Height", &Level::height},
};

std::string keyOf(const StageKeys& keys, Zoom zoom, std::string_view field) {
    return keys.key(std::string(zoom == Zoom::in ? "tight" : "wide").append(field));
}

Level readLevel(const SettingsStore& store, const StageKeys& keys, Zoom zoom, const Rect& usual) {
    const Level defaults{usual.x, stageWidth - usual.x, usual.y, usual.width, usual.height};
    if (store.readNumber(keyOf(keys, zoom, "ZoomX"), 0) == 0)
        return defaults;

    Level level;
    for (const auto& [name, field] : levelFields)
        level.*field = store.readNumber(keyOf(keys, zoom, name), defaults.*field);
    // A gun without a size could never be seen or scaled up again.
    return level.width > 0 && level.height > 0 ? level : defaults;
}

Point readLights(const SettingsStore& store, const StageKeys& keys, Point defaults) {
    const double x = store.readNumber(keys.key("warningSymbolX"), 0);
    return x == 0 ? defaults : Point{x, store.readNumber(keys.key("warningSymbolY"), defaults.y)};
}

} // namespace

StagePlacement StagePlacement::read(WeaponHost& host, const StageKeys& keys, const StageDescription& stage) {
    const SettingsStore& store = host.store();
    return {readLevel(store, keys, Zoom::in, stage.zoomedIn), readLevel(store, keys, Zoom::out, stage.zoomedOut),
            readLights(store, keys, {stage.lightsX, stage.lightsY.value_or(host.defaultYForWarningSymbol())})};
}

void StagePlacement::write(SettingsStore& store, const StageKeys& keys, Zoom zoom) const {
    const Level& level = zoom == Zoom::in ? tight : wide;
    for (const auto& [name, field] : levelFields)
        store.write(keyOf(keys, zoom, name), level.*field);
    store.write(keys.key("warningSymbolX"), warningSymbol.x);
    store.write(keys.key("warningSymbolY"), warningSymbol.y);
}

} // namespace armavox
