#include "bake_art/source/SvgWriter.h"

#include "bake_art/source/Markup.h"

namespace armavox {
namespace {

bool isInherited(std::string_view attribute) {
    for (const std::string_view family : {"fill", "stroke", "font", "text-", "letter-spacing", "color"})
        if (attribute.starts_with(family))
            return true;
    return false;
}

bool holdsText(std::string_view tag) {
    return tag == "text" || tag == "tspan" || tag == "style";
}

} // namespace

SvgWriter::SvgWriter(const Drawing& drawing, std::string idPrefix)
    : drawing_(drawing), idPrefix_(std::move(idPrefix)) {}

void SvgWriter::copy(const Element& element, pugi::xml_node into) {
    pugi::xml_node twin = into.append_child(element.node().name());
    copyAttributes(element, twin);
    const std::vector<Element> children = element.children();
    auto nextChild = children.begin();
    for (const pugi::xml_node child : element.node().children()) {
        if (child.type() == pugi::node_element)
            copy(*nextChild++, twin);
        else if (holdsText(element.tag()))
            twin.append_child(pugi::node_pcdata).set_value(withPrefixedIds(child.value()).c_str());
    }
}

pugi::xml_node SvgWriter::open(const Element& group, pugi::xml_node into) {
    pugi::xml_node twin = into.append_child("g");
    copyAttributes(group, twin);
    return twin;
}

pugi::xml_node SvgWriter::openSymbol(const Element& symbol, pugi::xml_node into) {
    pugi::xml_node twin = open(symbol, openSurroundings(*symbol.parent(), into));
    twin.remove_attribute("transform");
    return twin;
}

pugi::xml_node SvgWriter::openSurroundings(const Element& element, pugi::xml_node into) {
    pugi::xml_node twin = open(element, element.parent() ? openSurroundings(*element.parent(), into) : into);
    for (const pugi::xml_attribute attribute : element.node().attributes())
        if (!isInherited(attribute.name()))
            twin.remove_attribute(attribute.name());
    return twin;
}

void SvgWriter::addDefinitions(pugi::xml_node into) {
    pugi::xml_node definitions = into.prepend_child("defs");
    for (const Element& sheet : drawing_.styleSheets())
        copy(sheet, definitions);
    for (const auto& [id, definition] : drawing_.definitionsUsedBy(copied_)) {
        copy(definition, definitions);
        definitions.last_child().prepend_attribute("id") = (idPrefix_ + id).c_str();
    }
}

void SvgWriter::copyAttributes(const Element& element, pugi::xml_node to) {
    copied_.push_back(element);
    for (const pugi::xml_attribute attribute : element.node().attributes()) {
        const std::string_view name = attribute.name();
        if (isMark(attribute) || name == "id" || (name == "display" && isMarked(element.node())))
            continue;
        if (name.ends_with("href"))
            to.append_attribute("href") = std::string(attribute.value()).insert(1, idPrefix_).c_str();
        else
            to.append_attribute(attribute.name()) = withPrefixedIds(attribute.value()).c_str();
    }
}

std::string SvgWriter::withPrefixedIds(std::string text) const {
    for (std::size_t at = text.find("url("); at != std::string::npos; at = text.find("url(", at + 1))
        if (const std::size_t hash = text.find('#', at); hash != std::string::npos)
            text.insert(hash + 1, idPrefix_);
    return text;
}

pugi::xml_node appendGroup(pugi::xml_node into, const Transform& transform) {
    pugi::xml_node group = into.append_child("g");
    group.append_attribute("transform") = notation::written(transform).c_str();
    return group;
}

} // namespace armavox
