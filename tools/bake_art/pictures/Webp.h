#pragma once

#include "bake_art/pictures/Image.h"

#include <string>

namespace armavox {

/// The picture as the app is given it: lossy colour at a quality that cannot be told from the original at the scale
/// it is drawn, over lossless alpha, so that edges and cut-outs stay exact, coded in the form that the decoder unpacks
/// at one byte a pixel; or, for a smaller picture that this codes in fewer bytes, lossless throughout. Alpha is
/// straight.
std::string encodeWebp(const Image& straight);

} // namespace armavox
