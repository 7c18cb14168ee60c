#include "bake_art/symbols/Shapes.h"

#include <cmath>

namespace armavox {
namespace {

Rect readRect(const Element& rect) {
    return {rect.read("x", notation::number).value_or(0), rect.read("y", notation::number).value_or(0),
            rect.require("width", notation::number), rect.require("height", notation::number)};
}

Rect uprightIn(const Transform& toClip, const Rect& rect, const Element& element) {
    const auto isNil = [](double one, double other) { return std::abs(one) + std::abs(other) < 1e-6; };
    if (!isNil(toClip.b, toClip.c) && !isNil(toClip.a, toClip.d))
        element.fail("it is drawn askew in its own units; give it the data-rotation that it is drawn at");
    return boundsOf(transformed(rect.corners(), toClip));
}

/// The attribute of the element or else of the nearest one around it.
template <class Parse>
auto inherited(const Element& element, const char* attribute, Parse parse) -> decltype(element.read(attribute, parse)) {
    if (element.has(attribute) || !element.parent())
        return element.read(attribute, parse);
    return inherited(*element.parent(), attribute, parse);
}

bool isTitleFamily(std::string_view family) {
    const bool isTitle = family.find("Bebas Neue") != family.npos;
    if (!isTitle && family.find("Roboto") == family.npos)
        throw notation::BadValue("a text field is set in Bebas Neue or Roboto");
    return isTitle;
}

bool isBoldWeight(std::string_view weight) {
    return weight == "bold" || (weight != "normal" && notation::number(weight) >= 600);
}

TextField::Face readFace(const Element& text) {
    if (inherited(text, "font-family", isTitleFamily).value_or(false))
        return TextField::Face::title;
    const bool isBold = inherited(text, "font-weight", isBoldWeight).value_or(false);
    return isBold ? TextField::Face::bodyBold : TextField::Face::body;
}

TextField::Align alignment(std::string_view anchor) {
    if (anchor == "start")
        return TextField::Align::left;
    if (anchor == "middle")
        return TextField::Align::centre;
    if (anchor == "end")
        return TextField::Align::right;
    throw notation::BadValue("expected start, middle or end");
}

/// The words of the element and of its <tspan>s, with single blanks between them.
std::string wordsIn(pugi::xml_node node) {
    std::string words;
    for (const pugi::xml_node child : node.children()) {
        const std::string piece = child.type() == pugi::node_element ? wordsIn(child) : child.value();
        for (const std::string_view word : notation::split(piece, " \t\r\n"))
            words.append(words.empty() ? "" : " ").append(word);
    }
    return words;
}

} // namespace

Transform readTransform(const Element& element) {
    return element.read("transform", notation::transform).value_or(Transform{});
}

Pose readRestPose(const Element& clip, const Transform& toParent) {
    const Point pivot = clip.read("data-pivot", notation::point).value_or(Point{});
    const Point origin = clip.read("data-at", notation::point).value_or(toParent(pivot));
    const Point scale = clip.read("data-scale", notation::scale).value_or(Point{1, 1});
    return {.x = origin.x,
            .y = origin.y,
            .rotation = clip.read("data-rotation", notation::number).value_or(0),
            .scaleX = scale.x,
            .scaleY = scale.y,
            .alpha = clip.read("data-alpha", notation::fraction).value_or(1)};
}

Polygon readOutline(const Element& shape, const Transform& toClip) {
    const bool isRect = shape.tag() == "rect";
    return transformed(isRect ? readRect(shape).corners() : shape.require("points", notation::polygon), toClip);
}

Rect readMaskBox(const Element& rect, const Transform& toClip) {
    return uprightIn(toClip, readRect(rect), rect);
}

TextField readTextField(const Element& text, const Transform& toClip) {
    const double drawnSize = inherited(text, "font-size", notation::positiveNumber).value_or(TextField{}.size);
    return {.box = uprightIn(toClip, text.require("data-field", notation::rect), text),
            .face = readFace(text),
            .size = drawnSize * std::hypot(toClip.c, toClip.d),
            .colour = inherited(text, "fill", notation::colour).value_or(Colour{}),
            .align = inherited(text, "text-anchor", alignment).value_or(TextField::Align::left),
            .wraps = text.has("data-wraps"),
            .text = wordsIn(text.node())};
}

} // namespace armavox
