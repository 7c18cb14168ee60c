#include "drive/script/Words.h"

#include <charconv>
#include <cmath>
#include <utility>

namespace armavox {
namespace {

constexpr std::string_view blanks = " \t\r";
/// Beyond this, counts and durations would overflow.
constexpr double largestAmount = 1e12;

std::string_view trimmed(std::string_view text) {
    text.remove_prefix(std::min(text.find_first_not_of(blanks), text.size()));
    return text.substr(0, text.find_last_not_of(blanks) + 1);
}

std::string_view firstWord(std::string_view text) {
    bool quoted = false;
    for (std::size_t at = 0; at < text.size(); ++at) {
        if (text[at] == '\\')
            ++at; // JSON's way of putting a quote inside quotes
        else if (text[at] == '"')
            quoted = !quoted;
        else if (!quoted && blanks.find(text[at]) != blanks.npos)
            return text.substr(0, at);
    }
    return text;
}

std::string_view afterFirstWord(std::string_view text) {
    return trimmed(text.substr(firstWord(text).size()));
}

std::string_view withoutComment(std::string_view line) {
    std::string_view comment = line;
    while (!comment.empty() && !comment.starts_with('#'))
        comment = afterFirstWord(comment);
    return trimmed(line.substr(0, line.size() - comment.size()));
}

std::string_view unquoted(std::string_view word) {
    const bool quoted = word.size() >= 2 && word.starts_with('"') && word.ends_with('"');
    return quoted ? word.substr(1, word.size() - 2) : word;
}

} // namespace

std::optional<double> asNumber(std::string_view text) {
    double number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc{} || end != text.data() + text.size() || !std::isfinite(number))
        return std::nullopt;
    return number;
}

Words::Words(std::string_view line) : rest_(withoutComment(trimmed(line))) {}

std::size_t Words::count() const {
    std::size_t count = 0;
    for (std::string_view left = rest_; !left.empty(); left = afterFirstWord(left))
        ++count;
    return count;
}

std::string_view Words::peek() const {
    return firstWord(rest_);
}

bool Words::accept(std::string_view word) {
    const bool found = peek() == word;
    if (found)
        skip();
    return found;
}

std::string Words::word(std::string_view expected) {
    if (empty())
        throw unexpected(expected);
    std::string word(unquoted(peek()));
    skip();
    return word;
}

double Words::number() {
    const auto number = asNumber(peek());
    if (!number)
        throw unexpected("a number");
    skip();
    return *number;
}

long Words::integer(long least) {
    const auto number = asNumber(peek());
    if (!number || *number < least || *number > largestAmount || *number != std::floor(*number))
        throw unexpected("a whole number from " + std::to_string(least) + " up");
    skip();
    return static_cast<long>(*number);
}

Duration Words::duration() {
    const auto number = asNumber(peek());
    if (!number || *number < 0 || *number > largestAmount)
        throw unexpected("a number of seconds");
    skip();
    return seconds(*number);
}

std::string Words::rest(std::string_view expected) {
    if (empty())
        throw unexpected(expected);
    return std::string(std::exchange(rest_, {}));
}

std::string Words::text(std::string_view expected) {
    return count() == 1 ? word(expected) : rest(expected);
}

void Words::expectEnd() const {
    if (!empty())
        throw unexpected("the end of the line");
}

void Words::skip() {
    rest_ = afterFirstWord(rest_);
}

std::invalid_argument Words::unexpected(std::string_view expected) const {
    return std::invalid_argument("expected " + std::string(expected) + ", found " +
                                 std::string(empty() ? "the end of the line" : peek()));
}

} // namespace armavox
