#include "platform/display/TextLayout.h"

#include <gmock/gmock.h>

namespace armavox {
namespace {

using testing::ElementsAre;

/// At size 20 each letter is 10 wide and a capital is 10 high.
const TextMetrics monospaced{.widthOf = [](std::string_view text) { return text.size() * 0.5; }, .capHeight = 0.5};
const Rect box{100, 0, 100, 70};

std::vector<std::string_view> linesOf(std::string_view text, const TextField& field) {
    std::vector<std::string_view> lines;
    for (const auto& line : layOut(text, field, monospaced).lines)
        lines.push_back(line.of(text));
    return lines;
}

TEST(TextLayout, AlignsALineAndCentresItsCapitals) {
    using enum TextField::Align;
    for (const auto& [align, x] : {std::pair{left, 100.0}, {centre, 130.0}, {right, 160.0}})
        EXPECT_EQ(layOut("STEN", {.box = box, .align = align}, monospaced).lines.at(0).origin, (Point{x, 40}));
}

TEST(TextLayout, BreaksAtNewlinesAndOnlyIfItWrapsAtBlanks) {
    const std::string_view text = "pull the bolt\nback";
    EXPECT_THAT(linesOf(text, {.box = box, .wraps = true}), ElementsAre("pull the", "bolt", "back"));
    EXPECT_THAT(linesOf(text, {.box = box}), ElementsAre("pull the bolt", "back"));
}

TEST(TextLayout, ShrinksAnyTextIntoItsBox) {
    std::string words;
    while (words.size() < 5000)
        words += "bolt action ";
    for (const std::string& text : {words, std::string(5000, 'W'), std::string(500, '\n')})
        for (const bool wraps : {false, true})
            for (const auto& line : layOut(text, {.box = box, .wraps = wraps}, monospaced).lines) {
                ASSERT_TRUE(box.contains(line.origin));
                ASSERT_LE(line.width, box.width + 1e-9);
            }
}

TEST(TextLayout, TheCaretStandsOnItsOwnLineEvenInAnEmptyText) {
    const auto caretIn = [](std::string_view text, std::size_t offset) {
        return caretBar(layOut(text, {.box = box}, monospaced), text, offset, monospaced).at(0, 0.5);
    };
    EXPECT_EQ(caretIn("", 0), (Point{100, 35}));
    EXPECT_EQ(caretIn("ab\ncd", 2), (Point{120, 23}));
    EXPECT_EQ(caretIn("ab\ncd", 4), (Point{110, 47}));
}

} // namespace
} // namespace armavox
