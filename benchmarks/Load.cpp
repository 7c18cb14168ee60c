#include "Load.h"

#include <cmath>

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

Polygon outlineOf(const DrawItem& item) {
    if (!item.outline.empty())
        return item.outline;
    return (item.picture ? item.picture->rect : item.textField->box).corners();
}

} // namespace

Load loadOf(const DrawList& list) {
    double area = 0;
    for (const DrawItem& item : list)
        area += areaOf(intersection(transformed(outlineOf(item), item.toStage), stage.corners()));
    return {.quads = static_cast<int>(list.size()), .stagesCovered = area / (stage.width * stage.height)};
}

} // namespace armavox
