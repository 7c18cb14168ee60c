#include "weapons/common/lesson/Framing.h"

namespace armavox::lesson {
namespace {

void addCorners(Polygon& points, const Rect& rect, const Transform& transform) {
    for (const Point corner : rect.corners())
        points.push_back(transform(corner));
}

void addPictures(Polygon& points, const Clip& clip, const Transform& transform) {
    if (clip.symbol().picture)
        addCorners(points, clip.symbol().picture->rect, transform);
    for (const auto& child : clip.children()) {
        if (child->shown() && child->alpha() > 0)
            addPictures(points, *child, transform * child->pose().transform());
    }
}

} // namespace

Rect whole(const Clip& gun) {
    Polygon points;
    addPictures(points, gun, {});
    return boundsOf(points);
}

Rect around(const Clip& gun, std::initializer_list<std::string_view> parts, double margin) {
    Polygon points;
    for (const std::string_view part : parts)
        addCorners(points, gun[part].box(), gun.toStage().inverse() * gun[part].toStage());
    return widened(boundsOf(points), margin);
}

Rect reachOf(const Clip& part, const Targets& pose) {
    Pose moved = part.pose();
    moved.x = pose.x.value_or(moved.x);
    moved.y = pose.y.value_or(moved.y);
    moved.rotation = pose.rotation.value_or(moved.rotation);
    Polygon points;
    addPictures(points, part, moved.transform());
    return boundsOf(points);
}

Rect widened(const Rect& region, double margin) {
    return {region.x - margin, region.y - margin, region.width + 2 * margin, region.height + 2 * margin};
}

Rect joined(const Rect& one, const Rect& other) {
    return boundsOf({one.at(0, 0), one.at(1, 1), other.at(0, 0), other.at(1, 1)});
}

void fit(Clip& holder, const Rect& region, const Rect& room) {
    const double scale = std::min(room.width / region.width, room.height / region.height);
    holder.setScale(scale);
    holder.setPosition(room.centre() - region.centre() * scale);
}

} // namespace armavox::lesson
