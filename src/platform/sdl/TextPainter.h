#pragma once

#include "platform/display/DrawList.h"
#include "platform/sdl/Canvas.h"
#include "platform/sdl/FrameCache.h"
#include "platform/sdl/Typeface.h"

#include <chrono>
#include <optional>
#include <tuple>
#include <utility>

namespace armavox {

/// Paints text fields, lettered anew for the scale at which they show.
class TextPainter {
public:
    TextPainter(Canvas& canvas, const std::filesystem::path& fontFolder);

    void paint(const DrawItem& item, const Transform& toWindow);
    /// Letters ahead what `paint` would letter for the item, as long as `deadline` has not passed: whether it has all.
    bool ready(const DrawItem& item, const Transform& toWindow, std::chrono::steady_clock::time_point deadline);
    void endFrame();

private:
    struct Strip {
        Texture texture;
        Rect pixels; ///< from the left end of the baseline
    };
    using Face = TextField::Face;
    /// SDL_ttf forgets its glyphs whenever a font changes size.
    struct Fonts {
        explicit Fonts(const std::filesystem::path& folder);

        Font title;
        Font body;
        Font bodyBold;
        Font eastAsian;
        Font otherScripts;
    };
    using LayoutKey = std::tuple<std::string, Face, TextField::Align, bool, double, double, double, double, double>;
    using StripKey = std::tuple<std::string, Face, double>;

    /// How many times the line's letters are magnified, and their size in pixels; none if too small to show.
    static std::optional<std::pair<double, double>> scaleOf(const TextLayout::Line& line, double size,
                                                            const Transform& toWindow);
    void paintLine(const DrawItem& item, const TextLayout::Line& line, double size, const Transform& toWindow);
    const TextLayout& layoutOf(std::string_view text, const TextField& field);
    const Strip& stripOf(std::string_view line, Face face, double sizeInPixels);
    static Typeface typeface(Face face, Fonts& fonts);

    Canvas& canvas_;
    /// Laying text out measures it at one large size, and lettering draws it at the size it shows at; each set keeps
    /// its glyphs at its own, so that a number that counts down letters only what it has not lettered before.
    Fonts measuring_;
    Fonts lettering_;
    FrameCache<LayoutKey, TextLayout> layouts_;
    FrameCache<StripKey, Strip> strips_;
};

} // namespace armavox
