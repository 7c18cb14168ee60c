#include "bake_art/viewer/Lettering.h"

#include "bake_art/source/Notation.h"

#include <algorithm>

namespace armavox {
namespace {

constexpr double lineSpacing = 1.2;

double widthOf(cairo_t* pen, const std::string& line) {
    cairo_text_extents_t extents;
    cairo_text_extents(pen, line.c_str(), &extents);
    return extents.x_advance;
}

std::vector<std::string> linesOf(cairo_t* pen, const TextField& field, std::string_view text) {
    std::vector<std::string> lines;
    for (const std::string_view word : notation::split(text, " ")) {
        const std::string longer = lines.empty() ? "" : lines.back() + " " + std::string(word);
        if (lines.empty() || (field.wraps && widthOf(pen, longer) > field.box.width))
            lines.emplace_back(word);
        else
            lines.back() = longer;
    }
    return lines;
}

/// The size at which the text fits its box; the pen is left at that size.
double shrinkToFit(cairo_t* pen, const TextField& field, std::string_view text) {
    for (double size = field.size;; size *= 0.96) {
        cairo_set_font_size(pen, size);
        const auto lines = linesOf(pen, field, text);
        const bool isNarrowEnough =
            std::ranges::all_of(lines, [&](const std::string& line) { return widthOf(pen, line) <= field.box.width; });
        if (size < 1 || (isNarrowEnough && (lines.size() * lineSpacing - 0.5) * size <= field.box.height))
            return size;
    }
}

double shareOfSlack(TextField::Align align) {
    return align == TextField::Align::left ? 0 : align == TextField::Align::centre ? 0.5 : 1;
}

} // namespace

void letter(cairo_t* pen, const TextField& field, std::string_view text) {
    constexpr double capitalHeight = 0.7;
    cairo_select_font_face(pen, field.face == TextField::Face::title ? "Bebas Neue" : "Roboto", CAIRO_FONT_SLANT_NORMAL,
                           field.face == TextField::Face::body ? CAIRO_FONT_WEIGHT_NORMAL : CAIRO_FONT_WEIGHT_BOLD);
    const double size = shrinkToFit(pen, field, text);
    const auto lines = linesOf(pen, field, text);
    double baseline = field.box.centre().y + size * (capitalHeight - (lines.size() - 1.0) * lineSpacing) / 2;
    for (const std::string& line : lines) {
        cairo_move_to(pen, field.box.x + (field.box.width - widthOf(pen, line)) * shareOfSlack(field.align), baseline);
        cairo_show_text(pen, line.c_str());
        baseline += size * lineSpacing;
    }
}

} // namespace armavox
