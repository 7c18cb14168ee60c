#pragma once

#include "platform/display/TextLayout.h"
#include "platform/sdl/Font.h"
#include "platform/sdl/Image.h"

namespace armavox {

/// A font, and others for the characters that the first lacks: users name their weapons in any script.
class Typeface {
public:
    struct Lettering {
        Image image;  ///< white, to be tinted
        Point origin; ///< the left end of the baseline, in the image
    };

    /// The fallbacks are tried in order. What none of them has is shown as the last one's empty box.
    Typeface(Font& font, std::vector<Font*> fallbacks) : font_(font), fallbacks_(std::move(fallbacks)) {}

    TextMetrics metrics() const;
    Lettering render(std::string_view line, double sizeInPixels) const;

private:
    struct Run {
        Font* font;
        Script script;
        std::string text;
        int ascent; ///< accented capitals may stand taller than their font

        int width() const;
        Surface render() const;
    };

    /// Leaves their fonts at this size.
    std::vector<Run> runsOf(std::string_view text, double size) const;
    Font& fontFor(char32_t character) const;

    Font& font_;
    std::vector<Font*> fallbacks_;
};

} // namespace armavox
