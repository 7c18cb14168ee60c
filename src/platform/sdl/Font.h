#pragma once

#include "platform/sdl/Handles.h"

#include <filesystem>
#include <string>

namespace armavox {

/// Hebrew and Arabic run from right to left, and Arabic joins its letters.
enum class Script { leftToRight, hebrew, arabic };

/// One font file. Sizes and measures are in pixels, texts in UTF-8.
class Font {
public:
    explicit Font(const std::filesystem::path& file);

    void setSize(double size);
    /// How the texts that follow are shaped.
    void setScript(Script script);
    bool has(char32_t character) const;
    int ascent() const;
    /// How far the character reaches above the baseline.
    int heightOf(char32_t character) const;
    int widthOf(const std::string& text) const;
    /// In white; null if the text has no width. Above the baseline it has the ascent, or its tallest character's
    /// height.
    Surface render(const std::string& text) const;

private:
    /// SDL_ttf counts its users.
    struct Library {
        Library();
        Library(const Library&) = delete;
        Library& operator=(const Library&) = delete;
        ~Library();
    };

    Library library_;
    Handle<_TTF_Font> font_;
    double size_ = 0;
};

} // namespace armavox
