#include "bake_art/viewer/Painter.h"

#include "bake_art/Files.h"
#include "bake_art/pictures/Qoi.h"
#include "bake_art/viewer/Lettering.h"

#include <algorithm>
#include <cmath>

namespace armavox {
namespace {

Image sheetFor(const Rect& region, int width) {
    constexpr double largest = 16000;
    const double height = std::round(width * region.height / region.width);
    if (!(region.width > 0 && height >= 1 && height <= largest && width <= largest))
        throw std::runtime_error("the view would be empty or too large");
    return {width, static_cast<int>(height)};
}

/// The smallest that need not be enlarged.
const std::string& levelFor(const Picture& picture, double pixelsPerUnit) {
    const double halvings = std::log2(picture.width / (picture.rect.width * pixelsPerUnit));
    return picture.levels[static_cast<std::size_t>(std::clamp(halvings, 0.0, picture.levels.size() - 1.0))];
}

void setColour(cairo_t* pen, Colour colour, double alpha = 1) {
    cairo_set_source_rgba(pen, colour.red / 255.0, colour.green / 255.0, colour.blue / 255.0, alpha);
}

} // namespace

Painter::Painter(const Rect& region, int width)
    : toPixels_(Transform::scaling(width / region.width, width / region.width) *
                Transform::translation({-region.x, -region.y})),
      sheet_(sheetFor(region, width)), canvas_(sheet_) {}

void Painter::fill(Colour colour) {
    cairo_t* pen = canvas_.pen();
    cairo_set_operator(pen, CAIRO_OPERATOR_DEST_OVER);
    setColour(pen, colour);
    cairo_paint(pen);
    cairo_set_operator(pen, CAIRO_OPERATOR_OVER);
}

void Painter::draw(const DrawItem& item) {
    const Transform t = toPixels_ * item.toStage;
    if (t.determinant() == 0)
        return;
    cairo_t* pen = canvas_.pen();
    const cairo_matrix_t matrix{t.a, t.b, t.c, t.d, t.x, t.y};
    cairo_save(pen);
    cairo_set_matrix(pen, &matrix);
    if (!item.outline.empty()) {
        trace(item.outline);
        cairo_clip(pen);
    }
    if (item.picture) {
        drawPicture(*item.picture, std::max(std::hypot(t.a, t.b), std::hypot(t.c, t.d)), item.alpha);
    } else {
        setColour(pen, item.textField->colour, item.alpha);
        letter(pen, *item.textField, item.text);
    }
    cairo_restore(pen);
}

void Painter::drawPicture(const Picture& picture, double pixelsPerUnit, double alpha) {
    Image level = premultiplied(decodeQoi(readFile(levelFor(picture, pixelsPerUnit))));
    const Canvas source(level);
    cairo_t* pen = canvas_.pen();
    cairo_translate(pen, picture.rect.x, picture.rect.y);
    cairo_scale(pen, picture.rect.width / level.width, picture.rect.height / level.height);
    cairo_set_antialias(pen, CAIRO_ANTIALIAS_NONE); // As on the graphics card, neighbours meet without a seam.
    cairo_rectangle(pen, 0, 0, level.width, level.height);
    cairo_clip(pen);
    cairo_set_source_surface(pen, source.surface(), 0, 0);
    cairo_pattern_set_filter(cairo_get_source(pen), CAIRO_FILTER_BILINEAR);
    cairo_pattern_set_extend(cairo_get_source(pen), CAIRO_EXTEND_PAD);
    cairo_paint_with_alpha(pen, alpha);
    setColour(pen, {}); // Lets go of the level.
}

void Painter::blacken() {
    cairo_surface_flush(canvas_.surface());
    for (Pixel& pixel : sheet_.pixels)
        pixel = {.alpha = static_cast<std::uint8_t>(std::max(2 * pixel.alpha - 255, 0))};
    cairo_surface_mark_dirty(canvas_.surface());
}

void Painter::outline(const Polygon& polygon, Colour colour) {
    cairo_t* pen = canvas_.pen();
    trace(transformed(polygon, toPixels_));
    setColour(pen, colour, 0.12);
    cairo_fill_preserve(pen);
    setColour(pen, colour);
    cairo_set_line_width(pen, 1.5);
    cairo_stroke(pen);
}

void Painter::cross(Point at, Colour colour) {
    const double arm = 6 / toPixels_.a;
    for (const Point reach : {Point{arm, 0}, Point{0, arm}})
        outline({at - reach, at + reach}, colour);
}

void Painter::caption(const std::string& text, Point at, Colour colour) {
    cairo_t* pen = canvas_.pen();
    cairo_select_font_face(pen, "Roboto", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(pen, 13);
    cairo_move_to(pen, toPixels_(at).x + 4, toPixels_(at).y + 14);
    cairo_text_path(pen, text.c_str());
    setColour(pen, {}, 0.8);
    cairo_set_line_width(pen, 3);
    cairo_set_line_join(pen, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke_preserve(pen);
    setColour(pen, colour);
    cairo_fill(pen);
}

void Painter::save(const std::filesystem::path& png) const {
    if (cairo_surface_write_to_png(canvas_.surface(), png.c_str()) != CAIRO_STATUS_SUCCESS)
        throw std::runtime_error("cannot write " + png.string());
}

void Painter::trace(const Polygon& polygon) {
    cairo_new_path(canvas_.pen());
    for (const Point point : polygon)
        cairo_line_to(canvas_.pen(), point.x, point.y);
    cairo_close_path(canvas_.pen());
}

} // namespace armavox
