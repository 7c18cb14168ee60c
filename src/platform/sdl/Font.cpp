#include "platform/sdl/Font.h"

#include <SDL_ttf.h>

#include <cmath>

namespace armavox {
namespace {

/// SDL_ttf takes whole points only. Holding these and varying the resolution gives sizes in eighths of a pixel.
constexpr int points = 9;
constexpr double pointsPerInch = 72;

} // namespace

Font::Library::Library() {
    checkSdl(TTF_Init() == 0, "cannot start the text engine");
}

Font::Library::~Library() {
    TTF_Quit();
}

Font::Font(const std::filesystem::path& file)
    : font_(own(TTF_OpenFont(file.c_str(), points), "cannot load " + file.string())) {
    TTF_SetFontHinting(font_.get(), TTF_HINTING_LIGHT_SUBPIXEL);
}

void Font::setSize(double size) {
    if (size == size_)
        return;
    const auto dotsPerInch = static_cast<unsigned>(std::lround(size * pointsPerInch / points));
    checkSdl(TTF_SetFontSizeDPI(font_.get(), points, dotsPerInch, dotsPerInch) == 0, "cannot size a font");
    size_ = size;
}

void Font::setScript(Script script) {
    constexpr const char* tags[]{"Zzzz", "Hebr", "Arab"};
    TTF_SetFontDirection(font_.get(), script == Script::leftToRight ? TTF_DIRECTION_LTR : TTF_DIRECTION_RTL);
    TTF_SetFontScriptName(font_.get(), tags[static_cast<int>(script)]);
}

bool Font::has(char32_t character) const {
    return TTF_GlyphIsProvided32(font_.get(), character) != 0;
}

int Font::ascent() const {
    return TTF_FontAscent(font_.get());
}

int Font::heightOf(char32_t character) const {
    int top = 0;
    TTF_GlyphMetrics32(font_.get(), character, nullptr, nullptr, nullptr, &top, nullptr);
    return top;
}

int Font::widthOf(const std::string& text) const {
    int width = 0;
    TTF_SizeUTF8(font_.get(), text.c_str(), &width, nullptr);
    return width;
}

Surface Font::render(const std::string& text) const {
    return Surface(TTF_RenderUTF8_Blended(font_.get(), text.c_str(), {255, 255, 255, SDL_ALPHA_OPAQUE}));
}

} // namespace armavox
