#include "platform/display/TextLayout.h"

#include <algorithm>

namespace armavox {
namespace {

constexpr double lineSpacing = 1.2;
constexpr double shrinkStep = 0.96;
constexpr double smallestSize = 0.001;

using Line = TextLayout::Line;

/// A stretch within which no line may break.
struct Word {
    std::size_t start = 0;
    std::size_t end = 0;
    double width = 0;
    bool opensLine = false;
};

std::vector<Word> wordsOf(std::string_view text, bool wraps, const TextMetrics& metrics) {
    std::vector<Word> words;
    for (std::size_t start = 0; start <= text.size(); start = words.back().end + 1) {
        const std::size_t end = std::min(text.find_first_of(wraps ? " \n" : "\n", start), text.size());
        const bool opensLine = start == 0 || text[start - 1] == '\n';
        words.push_back({start, end, metrics.widthOf(text.substr(start, end - start)), opensLine});
    }
    return words;
}

/// All widths are at size 1.
std::vector<Line> breakLines(const std::vector<Word>& words, double blank, double room) {
    std::vector<Line> lines;
    for (const Word& word : words) {
        if (word.opensLine || lines.back().width + blank + word.width > room)
            lines.push_back({.start = word.start, .width = word.width});
        else
            lines.back().width += blank + word.width;
        lines.back().length = word.end - lines.back().start;
    }
    return lines;
}

double firstToLastBaseline(const TextLayout& layout) {
    return (layout.lines.size() - 1) * lineSpacing * layout.size;
}

TextLayout shrinkToFit(const std::vector<Word>& words, double blank, const TextField& field) {
    const double widest = std::ranges::max(words, {}, &Word::width).width;
    TextLayout layout{.size = widest > 0 ? std::min(field.size, field.box.width / widest) : field.size};
    for (;; layout.size *= shrinkStep) {
        layout.lines = breakLines(words, blank, field.box.width / layout.size);
        if (firstToLastBaseline(layout) + layout.size <= field.box.height || layout.size < smallestSize)
            return layout;
    }
}

double shareOfSlackOnTheLeft(TextField::Align align) {
    switch (align) {
    case TextField::Align::centre: return 0.5;
    case TextField::Align::right: return 1;
    default: return 0;
    }
}

} // namespace

TextLayout layOut(std::string_view text, const TextField& field, const TextMetrics& metrics) {
    TextLayout layout = shrinkToFit(wordsOf(text, field.wraps, metrics), metrics.widthOf(" "), field);
    // The eye centres the capitals, not the face's ascent and descent.
    double baseline = field.box.centre().y + (metrics.capHeight * layout.size - firstToLastBaseline(layout)) / 2;
    for (Line& line : layout.lines) {
        line.width *= layout.size;
        line.origin = {field.box.x + (field.box.width - line.width) * shareOfSlackOnTheLeft(field.align), baseline};
        baseline += lineSpacing * layout.size;
    }
    return layout;
}

Rect caretBar(const TextLayout& layout, std::string_view text, std::size_t offset, const TextMetrics& metrics) {
    const Line& line = *std::prev(std::ranges::upper_bound(layout.lines, offset, {}, &Line::start));
    const double before = metrics.widthOf(line.of(text).substr(0, offset - line.start)) * layout.size;
    const double middle = line.origin.y - metrics.capHeight * layout.size / 2;
    return {line.origin.x + before, middle - layout.size / 2, layout.size / 16, layout.size};
}

} // namespace armavox
