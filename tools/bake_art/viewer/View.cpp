#include "bake_art/viewer/View.h"

#include "bake_art/viewer/Painter.h"
#include "bake_art/viewer/Posing.h"
#include "platform/display/Clip.h"

#include <algorithm>

namespace armavox {
namespace {

constexpr Colour olive{0x6b, 0x6c, 0x55};
constexpr Colour paper{0xec, 0xe6, 0xd2};
constexpr Colour hitColour{0x40, 0xff, 0xff};
constexpr Colour maskColour{0xff, 0x70, 0xff};
constexpr Colour originColour{0xff, 0xe0, 0x40};
constexpr Rect everywhere{-1e7, -1e7, 2e7, 2e7};

void placeOnStage(Clip& subject, const StagePlacement& placement) {
    const double scale = placement.width / subject.box().width;
    subject.setPosition(placement.origin);
    subject.setScaleX(scale);
    subject.setScaleY(std::abs(scale));
}

void addHitAreas(const Clip& clip, Polygon& corners) {
    for (const Polygon& area : clip.symbol().hitAreas)
        std::ranges::copy(transformed(area, clip.toStage()), std::back_inserter(corners));
    for (const auto& child : clip.children())
        if (child->shown())
            addHitAreas(*child, corners);
}

Rect regionAround(const DrawList& list, const Clip& subject, bool withHitAreas) {
    Polygon corners;
    for (const DrawItem& item : list)
        for (const Point corner : (item.picture ? item.picture->rect : item.textField->box).corners())
            corners.push_back(item.toStage(corner));
    if (withHitAreas)
        addHitAreas(subject, corners);
    const Rect drawn = corners.empty() ? subject.boundsInParent() : boundsOf(corners);
    const double margin = 0.03 * std::max(drawn.width, drawn.height);
    return {drawn.x - margin, drawn.y - margin, drawn.width + 2 * margin, drawn.height + 2 * margin};
}

void annotate(const Clip& clip, Painter& painter) {
    if (!clip.shown())
        return;
    const Symbol& symbol = clip.symbol();
    const Transform toStage = clip.toStage();
    for (const Polygon& area : symbol.hitAreas) {
        painter.outline(transformed(area, toStage), hitColour);
        painter.caption(clip.name(), boundsOf(transformed(area, toStage)).at(0, 0), hitColour);
    }
    if (symbol.isMask)
        painter.outline(transformed(clip.box().corners(), toStage), maskColour);
    if (!clip.name().empty() && symbol.hitAreas.empty()) {
        painter.cross(toStage({}), originColour);
        painter.caption(clip.name(), toStage({}), originColour);
    }
    for (const auto& child : clip.children())
        annotate(*child, painter);
}

} // namespace

void writeView(const Symbol& symbol, const ViewOptions& options, const std::filesystem::path& png) {
    Clip stage;
    Clip& subject = stage.add(symbol);
    if (options.stage)
        placeOnStage(subject, *options.stage);
    for (const std::string& setting : options.settings)
        applySetting(subject, setting);

    DrawList list;
    buildDrawList(stage, list, everywhere);
    const Rect whole = options.stage ? Rect{0, 0, stageWidth, stageHeight} : regionAround(list, subject, options.boxes);
    Painter painter(options.region.value_or(whole), options.width);
    for (const DrawItem& item : list)
        painter.draw(item);
    if (options.silhouette)
        painter.blacken();
    painter.fill(options.silhouette ? paper : olive);
    if (options.boxes)
        annotate(subject, painter);
    painter.save(png);
}

} // namespace armavox
