#pragma once

#include "bake_art/source/SvgFile.h"

namespace armavox {

/// What an element's data-* attributes make of it.
enum class Role { drawing, symbol, clip, instance, hitBox, mask, textField };

Role roleOf(const Element& element);
/// The name by which code finds it; empty for plain drawing.
std::string nameOf(const Element& element);

bool isMark(pugi::xml_attribute attribute);
bool isMarked(pugi::xml_node node);
/// Gradients, filters and the like draw nothing where they stand.
bool isDefinition(const Element& element);

/// Fails on a data-* attribute that is unknown, or that would mean nothing on this element.
void checkMarkup(const Element& element);

} // namespace armavox
