#include "platform/sdl/TextPainter.h"

#include <cmath>
#include <stdexcept>

namespace armavox {
namespace {

constexpr std::size_t mostLayouts = 256;
constexpr std::size_t mostStripBytes = 8 << 20;
/// Beyond these, lettering is stretched.
constexpr double longestStrip = 4000;
constexpr double largestLetters = 512;

std::filesystem::path fontFile(const std::filesystem::path& folder, const std::string& name) {
    for (const char* extension : {".otf", ".ttf"})
        if (auto file = folder / (name + extension); exists(file))
            return file;
    throw std::runtime_error("the font \"" + name + "\" is missing from " + folder.string());
}

/// Lettering is sharp only where its pixels fall on the window's.
Transform snapped(const Transform& toWindow, Point anchor) {
    const Point exact = toWindow(anchor);
    return Transform::translation(Point{std::round(exact.x), std::round(exact.y)} - exact) * toWindow;
}

} // namespace

TextPainter::Fonts::Fonts(const std::filesystem::path& folder)
    : title(fontFile(folder, "title")), body(fontFile(folder, "body")), bodyBold(fontFile(folder, "bodyBold")),
      eastAsian(fontFile(folder, "eastAsian")), otherScripts(fontFile(folder, "otherScripts")) {}

TextPainter::TextPainter(Canvas& canvas, const std::filesystem::path& fontFolder)
    : canvas_(canvas), measuring_(fontFolder), lettering_(fontFolder), layouts_(mostLayouts), strips_(mostStripBytes) {}

void TextPainter::paint(const DrawItem& item, const Transform& toWindow) {
    const TextField& field = *item.textField;
    const TextLayout& layout = layoutOf(item.text, field);
    for (const TextLayout::Line& line : layout.lines)
        paintLine(item, line, layout.size, toWindow);
    if (item.caret) {
        const Rect bar = caretBar(layout, item.text, *item.caret, typeface(field.face, measuring_).metrics());
        canvas_.paint({.rect = bar, .toWindow = toWindow, .tint = field.colour, .alpha = item.alpha}, item.outline);
    }
}

void TextPainter::endFrame() {
    layouts_.endFrame();
    strips_.endFrame();
}

bool TextPainter::ready(const DrawItem& item, const Transform& toWindow,
                        std::chrono::steady_clock::time_point deadline) {
    if (std::chrono::steady_clock::now() >= deadline)
        return false;
    const TextField& field = *item.textField;
    const TextLayout& layout = layoutOf(item.text, field);
    for (const TextLayout::Line& line : layout.lines) {
        const auto scale = scaleOf(line, layout.size, toWindow);
        if (!scale || strips_.find({std::string(line.of(item.text)), field.face, scale->second}))
            continue;
        if (std::chrono::steady_clock::now() >= deadline)
            return false;
        stripOf(line.of(item.text), field.face, scale->second);
    }
    return true;
}

std::optional<std::pair<double, double>> TextPainter::scaleOf(const TextLayout::Line& line, double size,
                                                              const Transform& toWindow) {
    if (line.width <= 0)
        return std::nullopt;
    const double scale = std::min({toWindow.largestScale(), longestStrip / line.width, largestLetters / size});
    // Rounded, so that a text that only turns or slides keeps its strip.
    const double sizeInPixels = std::round(size * scale * 8) / 8;
    if (sizeInPixels < 1)
        return std::nullopt;
    return std::pair{scale, sizeInPixels};
}

void TextPainter::paintLine(const DrawItem& item, const TextLayout::Line& line, double size,
                            const Transform& toWindow) {
    const auto lettering = scaleOf(line, size, toWindow);
    if (!lettering)
        return;
    const auto [scale, sizeInPixels] = *lettering;
    const Strip& strip = stripOf(line.of(item.text), item.textField->face, sizeInPixels);
    const Point corner = line.origin + strip.pixels.at(0, 0) * (1 / scale);
    canvas_.paint({.texture = strip.texture.get(),
                   .rect = {corner.x, corner.y, strip.pixels.width / scale, strip.pixels.height / scale},
                   .toWindow = snapped(toWindow, corner),
                   .tint = item.textField->colour,
                   .alpha = item.alpha},
                  item.outline);
}

const TextLayout& TextPainter::layoutOf(std::string_view text, const TextField& field) {
    const Rect& box = field.box;
    LayoutKey key{text, field.face, field.align, field.wraps, field.size, box.x, box.y, box.width, box.height};
    if (const TextLayout* known = layouts_.find(key))
        return *known;
    return layouts_.insert(std::move(key), layOut(text, field, typeface(field.face, measuring_).metrics()), 1);
}

const TextPainter::Strip& TextPainter::stripOf(std::string_view line, Face face, double sizeInPixels) {
    StripKey key{line, face, sizeInPixels};
    if (const Strip* known = strips_.find(key))
        return *known;
    const auto [image, origin] = typeface(face, lettering_).render(line, sizeInPixels);
    const Rect pixels{-origin.x, -origin.y, static_cast<double>(image.width()), static_cast<double>(image.height())};
    // Making a texture takes longer than lettering a short line: a text that changes as it shows, such as a count,
    // letters each new value into the texture of one no longer shown, if it is of the same size.
    auto stale = strips_.takeStale(
        [&](const Strip& strip) { return strip.pixels.width == pixels.width && strip.pixels.height == pixels.height; });
    if (!stale)
        return strips_.insert(std::move(key), {canvas_.upload(image), pixels}, image.bytes());
    canvas_.fill(stale->texture, image, 0, image.height());
    return strips_.insert(std::move(key), {std::move(stale->texture), pixels}, image.bytes());
}

Typeface TextPainter::typeface(Face face, Fonts& fonts) {
    switch (face) {
    case Face::title: return {fonts.title, {&fonts.bodyBold, &fonts.eastAsian, &fonts.otherScripts}};
    case Face::bodyBold: return {fonts.bodyBold, {&fonts.eastAsian, &fonts.otherScripts}};
    default: return {fonts.body, {&fonts.eastAsian, &fonts.otherScripts}};
    }
}

} // namespace armavox
