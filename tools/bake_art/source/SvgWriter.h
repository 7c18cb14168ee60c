#pragma once

#include "bake_art/source/Drawing.h"

namespace armavox {

/// Copies pieces of a drawing into plain SVG that needs nothing else. Marks, ids and layout are left behind, so the
/// text changes only if the look may.
class SvgWriter {
public:
    /// The ids of its definitions begin with `idPrefix`, which keeps several drawings apart in one document.
    explicit SvgWriter(const Drawing& drawing, std::string idPrefix = "");

    /// The element with all that is in it.
    void copy(const Element& element, pugi::xml_node into);
    /// A group that treats its contents as `group` does.
    pugi::xml_node open(const Element& group, pugi::xml_node into);
    /// Groups that hand down what a symbol's contents inherit, in the symbol's own units.
    pugi::xml_node openSymbol(const Element& symbol, pugi::xml_node into);
    /// Adds the definitions that everything copied so far needs.
    void addDefinitions(pugi::xml_node into);

private:
    pugi::xml_node openSurroundings(const Element& element, pugi::xml_node into);
    void copyAttributes(const Element& element, pugi::xml_node to);
    std::string withPrefixedIds(std::string text) const;

    const Drawing& drawing_;
    std::string idPrefix_;
    std::vector<Element> copied_;
};

pugi::xml_node appendGroup(pugi::xml_node into, const Transform& transform);

} // namespace armavox
