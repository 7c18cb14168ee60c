#include "bake_art/source/Markup.h"

#include <algorithm>
#include <map>
#include <set>

namespace armavox {
namespace {

using enum Role;

struct RoleMark {
    Role role;
    const char* attribute;
    std::set<std::string_view> tags; ///< empty if any will do
};

const RoleMark roleMarks[] = {
    {symbol, "data-symbol", {"g"}},
    {clip, "data-clip", {}},
    {hitBox, "data-hit", {"rect", "polygon"}},
    {mask, "data-mask", {"rect"}},
    {textField, "data-text", {"text"}},
};

const std::set<Role> placed{clip, instance, hitBox, mask, textField};
const std::set<Role> framed{symbol, clip};
const std::set<Role> anyRole{drawing, symbol, clip, instance, hitBox, mask, textField};

const std::map<std::string_view, std::set<Role>> rolesTaking{
    {"data-symbol", {symbol}},     {"data-clip", {clip, instance}},
    {"data-instance", {instance}}, {"data-hit", {hitBox}},
    {"data-mask", {mask}},         {"data-text", {textField}},
    {"data-field", {textField}},   {"data-wraps", {textField}},
    {"data-pivot", placed},        {"data-at", placed},
    {"data-rotation", placed},     {"data-scale", placed},
    {"data-alpha", placed},        {"data-hidden", placed},
    {"data-masked-by", placed},    {"data-keys", placed},
    {"data-box", framed},          {"data-frames", framed},
    {"data-labels", framed},       {"data-stops", framed},
    {"data-plays", framed},        {"data-show", {drawing, clip, instance, hitBox, mask, textField}},
    {"data-input", anyRole},       {"data-resolution", anyRole},
};

const std::set<std::string_view> definitionTags{"defs",     "linearGradient", "radialGradient", "pattern", "filter",
                                                "clipPath", "mask",           "marker",         "symbol",  "style",
                                                "title",    "desc",           "metadata"};

const RoleMark* roleMarkOf(const Element& element) {
    const auto found = std::ranges::find_if(roleMarks, [&](const auto& mark) { return element.has(mark.attribute); });
    return found == std::end(roleMarks) ? nullptr : found;
}

void checkAttribute(const Element& element, pugi::xml_attribute attribute) {
    const std::string name = attribute.name();
    if (element.node().attribute(attribute.name()) != attribute)
        element.fail(name + " is given twice");
    if (!isMark(attribute))
        return;
    if (!rolesTaking.contains(name))
        element.fail("unknown attribute " + name);
    if (!rolesTaking.at(name).contains(roleOf(element)))
        element.fail(name + " means nothing on this element");
}

} // namespace

Role roleOf(const Element& element) {
    const RoleMark* mark = roleMarkOf(element);
    if (!mark)
        return drawing;
    return mark->role == clip && element.has("data-instance") ? instance : mark->role;
}

std::string nameOf(const Element& element) {
    const RoleMark* mark = roleMarkOf(element);
    return mark ? element.text(mark->attribute) : "";
}

bool isMark(pugi::xml_attribute attribute) {
    return std::string_view(attribute.name()).starts_with("data-");
}

bool isMarked(pugi::xml_node node) {
    return !node.find_attribute(isMark).empty();
}

bool isDefinition(const Element& element) {
    return definitionTags.contains(element.tag());
}

void checkMarkup(const Element& element) {
    for (const pugi::xml_attribute attribute : element.node().attributes())
        checkAttribute(element, attribute);
    if (const RoleMark* mark = roleMarkOf(element); mark && !mark->tags.empty() && !mark->tags.contains(element.tag()))
        element.fail(std::string(mark->attribute) + " cannot mark this kind of element");
    if (element.has("data-at") && element.has("data-pivot"))
        element.fail("data-at and data-pivot both give its origin; keep one");
    if (element.has("data-input") && element.text("data-input") != "off")
        element.fail("data-input can only be \"off\"");
    if (roleOf(element) == instance && !element.children().empty())
        element.fail("an instance must be empty");
    if (roleOf(element) == symbol && nameOf(element).empty())
        element.fail("a symbol needs a name");
}

} // namespace armavox
