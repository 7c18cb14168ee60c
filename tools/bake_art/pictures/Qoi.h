#pragma once

#include "bake_art/pictures/Image.h"

#include <string>
#include <string_view>

/// The Quite OK Image format: lossless, and several times quicker to load than PNG. Alpha is straight.
namespace armavox {

std::string encodeQoi(const Image& straight);
Image decodeQoi(std::string_view bytes);

} // namespace armavox
