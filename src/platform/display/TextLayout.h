#pragma once

#include "platform/display/Symbol.h"

#include <functional>
#include <string_view>

namespace armavox {

/// What layout needs to know of a face, at size 1.
struct TextMetrics {
    std::function<double(std::string_view)> widthOf;
    double capHeight = 0;
};

/// A text broken, shrunk and placed in its field. It is in the field's units, so lines break alike at every zoom.
struct TextLayout {
    struct Line {
        std::size_t start = 0; ///< in bytes
        std::size_t length = 0;
        Point origin; ///< the left end of its baseline
        double width = 0;

        std::string_view of(std::string_view text) const { return text.substr(start, length); }
    };

    double size = 0;
    std::vector<Line> lines; ///< never empty
};

TextLayout layOut(std::string_view text, const TextField& field, const TextMetrics& metrics);
/// The bar that stands before the byte at `offset`.
Rect caretBar(const TextLayout& layout, std::string_view text, std::size_t offset, const TextMetrics& metrics);

} // namespace armavox
