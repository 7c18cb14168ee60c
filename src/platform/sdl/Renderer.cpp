#include "platform/sdl/Renderer.h"

#include <algorithm>

namespace armavox {
namespace {

/// The pixels that these items may paint, with one to spare around them for smoothing.
Rect boundsInWindow(const DrawList& list, std::size_t first, std::size_t end, const Transform& stageToWindow) {
    Polygon corners;
    for (std::size_t index = first; index < end; ++index) {
        const DrawItem& item = list[index];
        const Transform toWindow = stageToWindow * item.toStage;
        for (const Point corner : (item.picture ? item.picture->rect : item.textField->box).corners())
            corners.push_back(toWindow(corner));
    }
    const Rect bounds = boundsOf(corners);
    return {bounds.x - 1, bounds.y - 1, bounds.width + 2, bounds.height + 2};
}

} // namespace

Renderer::Renderer(const Window& window, const std::filesystem::path& dataDir, std::size_t pictureBudget,
                   std::size_t wholeUpTo)
    : canvas_(window), pictures_(canvas_, pictureBudget, wholeUpTo), texts_(canvas_, dataDir / "fonts") {}

void Renderer::draw(const DrawList& list, Orientation orientation) {
    drawFrame(list, orientation, PictureCache::Frame::moving);
}

void Renderer::prefetch(const DrawList& expected, Orientation orientation, std::chrono::microseconds uploading) {
    const Rect window = canvas_.bounds();
    pictures_.prefetch(expected, Viewport(window.width, window.height, orientation).toWindow());
    pictures_.uploadAhead(uploading);
}

Image Renderer::snapshot(const DrawList& list, Orientation orientation) {
    drawFrame(list, orientation, PictureCache::Frame::still);
    return canvas_.read();
}

void Renderer::drawFrame(const DrawList& list, Orientation orientation, PictureCache::Frame frame) {
    const Rect window = canvas_.bounds();
    const Viewport viewport(window.width, window.height, orientation);
    pictures_.prepare(list, viewport.toWindow(), frame);
    canvas_.begin(viewport.stageInWindow());
    for (std::size_t index = 0; index < list.size();) {
        if (list[index].layer != 0 && canvas_.paintsLayers())
            index = paintLayer(list, index, viewport.toWindow());
        else
            paintItem(list, index++, viewport.toWindow(), 1);
    }
    pictures_.endFrame();
    texts_.endFrame();
}

std::size_t Renderer::paintLayer(const DrawList& list, std::size_t first, const Transform& stageToWindow) {
    const std::uint32_t layer = list[first].layer;
    const auto end = static_cast<std::size_t>(
        std::find_if(list.begin() + first, list.end(), [layer](const DrawItem& item) { return item.layer != layer; }) -
        list.begin());
    const double alpha = list[first].layerAlpha;
    if (const auto corner = canvas_.beginLayer(boundsInWindow(list, first, end, stageToWindow))) {
        const Transform toLayer = Transform::translation({-corner->x, -corner->y}) * stageToWindow;
        for (std::size_t index = first; index < end; ++index)
            paintItem(list, index, toLayer, 1 / alpha);
        canvas_.endLayer(alpha);
    }
    return end;
}

void Renderer::paintItem(const DrawList& list, std::size_t index, const Transform& stageToWindow, double strength) {
    const DrawItem& item = list[index];
    const Transform toWindow = stageToWindow * item.toStage;
    const double alpha = std::min(item.alpha * strength, 1.0);
    if (item.picture) {
        paintPicture(item, pictures_.preparedFor(index), toWindow, alpha);
    } else if (alpha == item.alpha) {
        texts_.paint(item, toWindow);
    } else {
        DrawItem stronger = item;
        stronger.alpha = alpha;
        texts_.paint(stronger, toWindow);
    }
}

void Renderer::paintPicture(const DrawItem& item, const PictureCache::Sprite& sprite, const Transform& toWindow,
                            double alpha) {
    const Rect& whole = item.picture->rect;
    const Quad quad{.texture = sprite.texture.get(),
                    .rect = sprite.shows ? Rect{whole.at(sprite.shows->x, sprite.shows->y).x,
                                                whole.at(sprite.shows->x, sprite.shows->y).y,
                                                whole.width * sprite.shows->width, whole.height * sprite.shows->height}
                                         : whole,
                    .toWindow = toWindow,
                    .alpha = alpha,
                    .opaque = sprite.opaque};
    canvas_.paint(quad, sprite.mesh, item.outline);
}

} // namespace armavox
