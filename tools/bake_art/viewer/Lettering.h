#pragma once

#include "platform/display/Symbol.h"

#include <cairo.h>
#include <string_view>

namespace armavox {

/// Sets the text in its field, in the pen's colour: near enough to the app's type to judge a layout by.
void letter(cairo_t* pen, const TextField& field, std::string_view text);

} // namespace armavox
