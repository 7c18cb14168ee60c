#include "platform/sdl/Typeface.h"

#include <SDL.h>

#include <algorithm>
#include <bit>

namespace armavox {
namespace {

/// Large enough that whole pixels measure finely.
constexpr double measuringSize = 256;
/// Clear pixels around the lettering, so that its edges are smoothed when it turns.
constexpr int margin = 1;

struct Character {
    char32_t code;
    std::string_view bytes;
};

Character firstCharacter(std::string_view text) {
    const auto lead = static_cast<unsigned char>(text.front());
    const int marks = std::countl_one(lead);
    const std::string_view bytes = text.substr(0, std::clamp(marks, 1, 4));
    char32_t code = lead & (0x7F >> marks);
    for (const char byte : bytes.substr(1))
        code = code << 6 | (byte & 0x3F);
    return {code, bytes};
}

Script scriptOf(char32_t code) {
    if (code >= 0x0590 && code < 0x0600)
        return Script::hebrew;
    return code >= 0x0600 && code < 0x0700 ? Script::arabic : Script::leftToRight;
}

/// Blanks between two right-to-left words belong to their run, so that the words come out in order.
bool goesOnRightToLeft(Script script, std::string_view rest) {
    const std::size_t next = rest.find_first_not_of(' ');
    return script != Script::leftToRight && next != rest.npos &&
           scriptOf(firstCharacter(rest.substr(next)).code) == script;
}

void stamp(const Surface& stamp, Image& onto, int x, int y) {
    if (!stamp)
        return;
    SDL_Rect place{x, y, 0, 0};
    SDL_SetSurfaceBlendMode(stamp.get(), SDL_BLENDMODE_NONE);
    SDL_BlitSurface(stamp.get(), nullptr, onto.surface(), &place);
}

} // namespace

int Typeface::Run::width() const {
    font->setScript(script);
    return font->widthOf(text);
}

Surface Typeface::Run::render() const {
    font->setScript(script);
    return font->render(text);
}

TextMetrics Typeface::metrics() const {
    const auto widthOf = [face = *this](std::string_view text) {
        double width = 0;
        for (const Run& run : face.runsOf(text, measuringSize))
            width += run.width();
        return width / measuringSize;
    };
    font_.setSize(measuringSize);
    return {.widthOf = widthOf, .capHeight = font_.heightOf('H') / measuringSize};
}

Typeface::Lettering Typeface::render(std::string_view line, double sizeInPixels) const {
    const std::vector<Run> runs = runsOf(line, sizeInPixels);
    int width = 0;
    int baseline = 0;
    for (const Run& run : runs) {
        width += run.width();
        baseline = std::max(baseline, margin + run.ascent);
    }
    const int descent = static_cast<int>(sizeInPixels / 2);

    Image image(width + 2 * margin, baseline + descent + margin);
    int x = margin;
    for (const Run& run : runs) {
        stamp(run.render(), image, x, baseline - run.ascent);
        x += run.width();
    }
    return {std::move(image), {margin, static_cast<double>(baseline)}};
}

std::vector<Typeface::Run> Typeface::runsOf(std::string_view text, double size) const {
    std::vector<Run> runs;
    while (!text.empty()) {
        const Character character = firstCharacter(text);
        const bool goesOn = !runs.empty() && goesOnRightToLeft(runs.back().script, text);
        const Script script = goesOn ? runs.back().script : scriptOf(character.code);
        Font* font = goesOn ? runs.back().font : &fontFor(character.code);
        font->setSize(size);
        if (runs.empty() || runs.back().font != font || runs.back().script != script)
            runs.push_back({.font = font, .script = script, .ascent = font->ascent()});
        runs.back().text += character.bytes;
        runs.back().ascent = std::max(runs.back().ascent, font->heightOf(character.code));
        text.remove_prefix(character.bytes.size());
    }
    return runs;
}

Font& Typeface::fontFor(char32_t character) const {
    if (font_.has(character))
        return font_;
    const auto found = std::ranges::find_if(fallbacks_, [=](const Font* font) { return font->has(character); });
    return found != fallbacks_.end() ? **found : *fallbacks_.back();
}

} // namespace armavox
