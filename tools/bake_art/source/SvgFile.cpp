#include "bake_art/source/SvgFile.h"

#include "bake_art/Files.h"

#include <algorithm>

namespace armavox {
namespace {

void collect(const Element& element, std::vector<Element>& found) {
    found.push_back(element);
    for (const Element& child : element.children())
        collect(child, found);
}

} // namespace

std::optional<Element> Element::parent() const {
    if (node_.parent().type() != pugi::node_element)
        return std::nullopt;
    return Element(*file_, node_.parent());
}

std::vector<Element> Element::children() const {
    std::vector<Element> found;
    for (const pugi::xml_node child : node_.children())
        if (child.type() == pugi::node_element)
            found.emplace_back(*file_, child);
    return found;
}

std::vector<Element> Element::subtree() const {
    std::vector<Element> found;
    collect(*this, found);
    return found;
}

std::string Element::place() const {
    std::string opening = file_->placeOf(node_.offset_debug()) + ": <" + node_.name();
    for (const char* naming : {"id", "data-symbol", "data-clip", "data-hit", "data-mask", "data-text"})
        if (has(naming))
            opening += std::string(" ") + naming + "=\"" + text(naming) + "\"";
    return opening + ">";
}

void Element::fail(const std::string& complaint) const {
    throw SourceError(place() + ": " + complaint);
}

SvgFile::SvgFile(std::filesystem::path path) : path_(std::move(path)), text_(readFile(path_)) {
    // The blank between two <tspan>s is part of the lettering.
    const auto parsed = document_.load_buffer(text_.data(), text_.size(), pugi::parse_default | pugi::parse_ws_pcdata);
    if (!parsed)
        throw SourceError(placeOf(parsed.offset) + ": " + parsed.description());
    if (root().tag() != "svg")
        root().fail("expected <svg>");
}

std::string SvgFile::placeOf(std::ptrdiff_t offset) const {
    const auto linesBefore = std::ranges::count(std::string_view(text_).substr(0, offset), '\n');
    return path_.string() + ":" + std::to_string(linesBefore + 1);
}

} // namespace armavox
