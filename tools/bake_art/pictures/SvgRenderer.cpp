#include "bake_art/pictures/SvgRenderer.h"

#include "bake_art/pictures/Canvas.h"
#include "bake_art/source/Notation.h"

#include <algorithm>
#include <cmath>
#include <librsvg/rsvg.h>

namespace armavox {
namespace {

using Handle = std::unique_ptr<RsvgHandle, void (*)(gpointer)>;

/// Makes a call that reports its failure in GLib's way, and throws instead.
template <class Call>
auto checked(Call call) {
    GError* error = nullptr;
    const auto result = call(&error);
    if (const std::unique_ptr<GError, void (*)(GError*)> owned(error, g_error_free); owned)
        throw std::runtime_error(owned->message);
    return result;
}

Handle load(const std::string& svg, Point density, const PixelBox& box) {
    const Transform toPixels{.a = density.x, .d = density.y, .x = double(-box.left), .y = double(-box.top)};
    const std::string document = R"(<svg xmlns="http://www.w3.org/2000/svg"><g transform=")" +
                                 notation::written(toPixels) + "\">" + svg + "</g></svg>";
    const auto* bytes = reinterpret_cast<const guint8*>(document.data());
    return {checked([&](GError** error) { return rsvg_handle_new_from_data(bytes, document.size(), error); }),
            g_object_unref};
}

PixelBox boxAround(double left, double top, double right, double bottom) {
    const auto whole = [](double value) { return static_cast<int>(std::clamp(value, -1e8, 1e8)); };
    return {whole(std::floor(left)), whole(std::floor(top)), whole(std::ceil(right)), whole(std::ceil(bottom))};
}

PixelBox scaled(const PixelBox& box, double factor) {
    return boxAround(box.left * factor, box.top * factor, box.right * factor, box.bottom * factor);
}

PixelBox united(const PixelBox& a, const PixelBox& b) {
    return {std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right), std::max(a.bottom, b.bottom)};
}

/// Around the shapes and their strokes; it knows nothing of what filters add.
PixelBox shapeBoxOf(const std::string& svg, Point density) {
    const Handle handle = load(svg, density, {});
    const RsvgRectangle viewport{0, 0, 1, 1};
    RsvgRectangle ink{};
    checked([&](GError** error) {
        return rsvg_handle_get_geometry_for_layer(handle.get(), nullptr, &viewport, &ink, nullptr, error);
    });
    return boxAround(ink.x, ink.y, ink.x + ink.width, ink.y + ink.height);
}

/// Only rendering tells how far a filter spreads, so a thumbnail of the shapes' surroundings is rendered and measured.
PixelBox filteredBoxOf(const std::string& svg, Point density, const PixelBox& shapes) {
    constexpr double thumbnailSize = 256;
    constexpr int leastMargin = 16;
    const PixelBox surroundings = shapes.grown(std::max(shapes.width(), shapes.height()) / 2 + leastMargin);
    const double reduction = std::min(1.0, thumbnailSize / std::max(surroundings.width(), surroundings.height()));
    const PixelBox view = scaled(surroundings, reduction);
    const PixelBox painted = paintedBox(renderSvg(svg, density * reduction, view));
    if (painted.empty())
        return shapes;
    const PixelBox inView{view.left + painted.left, view.top + painted.top, view.left + painted.right,
                          view.top + painted.bottom};
    const PixelBox ink = united(shapes, scaled(inView.grown(2), 1 / reduction));
    const bool runsOutOfView =
        painted.left == 0 || painted.top == 0 || painted.right == view.width() || painted.bottom == view.height();
    return runsOutOfView ? filteredBoxOf(svg, density, ink) : ink;
}

} // namespace

Image renderSvg(const std::string& svg, Point density, const PixelBox& box) {
    const Handle handle = load(svg, density, box);
    const RsvgRectangle viewport{0, 0, double(box.width()), double(box.height())};
    Image image{box.width(), box.height()};
    checked([&](GError** error) {
        return rsvg_handle_render_document(handle.get(), Canvas(image).pen(), &viewport, error);
    });
    return image;
}

PixelBox inkBoxOf(const std::string& svg, Point density) {
    const PixelBox shapes = shapeBoxOf(svg, density);
    if (shapes.empty())
        return {};
    const bool isFiltered = svg.find("filter") != std::string::npos;
    return isFiltered ? filteredBoxOf(svg, density, shapes) : shapes.grown(1);
}

std::string svgRendererVersion() {
    return LIBRSVG_VERSION;
}

} // namespace armavox
