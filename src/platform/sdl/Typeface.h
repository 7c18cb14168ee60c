#pragma once

#include "platform/display/TextLayout.h"
#include "platform/sdl/Font.h"
#include "platform/sdl/Image.h"

namespace armavox {

/// A font, and a second one for the characters that the first lacks: users name their weapons in any script.
class Typeface {
public:
    struct Lettering {
        Image image;  ///< white, to be tinted
        Point origin; ///< the left end of the baseline, in the image
    };

    Typeface(Font& font, Font& fallback) : font_(font), fallback_(fallback) {}

    TextMetrics metrics() const;
    Lettering render(std::string_view line, double sizeInPixels) const;

private:
    struct Run {
        Font* font;
        std::string text;
        int ascent; ///< accented capitals may stand taller than their font
    };

    /// Leaves the fonts at this size.
    std::vector<Run> runsOf(std::string_view text, double size) const;

    Font& font_;
    Font& fallback_;
};

} // namespace armavox
