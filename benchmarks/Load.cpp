#include "Load.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace armavox {
namespace {

constexpr Rect stage{0, 0, stageWidth, stageHeight};

double areaOf(const Polygon& polygon) {
    double twice = 0;
    for (std::size_t corner = 0; corner < polygon.size(); ++corner) {
        const Point from = polygon[corner];
        const Point to = polygon[(corner + 1) % polygon.size()];
        twice += from.x * to.y - to.x * from.y;
    }
    return std::abs(twice) / 2;
}

/// A field is often far larger than its text.
Rect letteringOf(const DrawItem& item) {
    constexpr double letterArea = 0.55; // in squares of the type's size
    const TextField& field = *item.textField;
    const double area = letterArea * field.size * field.size * static_cast<double>(item.text.size());
    const double width = std::min(field.box.width, area / field.size);
    return {field.box.x, field.box.y, width, width > 0 ? std::min(field.box.height, area / width) : 0};
}

/// In the item's own units.
Polygon shownOf(const DrawItem& item) {
    Polygon shown = (item.picture ? item.picture->rect : letteringOf(item)).corners();
    if (!item.outline.empty())
        shown = intersection(shown, item.outline);
    return intersection(shown, transformed(stage.corners(), item.toStage.inverse()));
}

} // namespace

Load loadOf(const DrawList& list) {
    Load load;
    const Picture* previous = nullptr;
    for (const DrawItem& item : list) {
        auto& [corners, changesTexture] = load.placed.at(load.quads++);
        changesTexture = std::exchange(previous, item.picture) != item.picture || !item.picture;
        const Polygon shown = shownOf(item);
        std::ranges::transform(boundsOf(shown).corners(), corners.begin(), item.toStage);
        load.stagesCovered += areaOf(transformed(shown, item.toStage)) / (stage.width * stage.height);
    }
    return load;
}

} // namespace armavox
