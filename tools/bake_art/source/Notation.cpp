#include "bake_art/source/Notation.h"

#include <charconv>
#include <cmath>
#include <numbers>

namespace armavox::notation {
namespace {

constexpr std::string_view blanks = " \t\r\n";
constexpr std::string_view numberSeparators = " \t\r\n,+";

std::vector<double> exactly(std::size_t wanted, std::string_view text) {
    std::vector<double> values = numbers(text);
    if (values.size() != wanted)
        throw BadValue(wanted == 1 ? "expected a number" : "expected " + std::to_string(wanted) + " numbers");
    return values;
}

double slope(double degrees) {
    return std::tan(degrees * std::numbers::pi / 180);
}

Transform transformStep(std::string_view name, const std::vector<double>& v) {
    const auto is = [&](std::string_view wanted, std::size_t count) { return name == wanted && v.size() == count; };
    if (is("matrix", 6))
        return {v[0], v[1], v[2], v[3], v[4], v[5]};
    if (is("translate", 1) || is("translate", 2))
        return Transform::translation({v[0], v.size() == 2 ? v[1] : 0});
    if (is("scale", 1) || is("scale", 2))
        return Transform::scaling(v.front(), v.back());
    if (is("rotate", 1))
        return Transform::rotation(v[0]);
    if (is("rotate", 3))
        return Pose{.x = v[1], .y = v[2], .rotation = v[0]}.transform() * Transform::translation({-v[1], -v[2]});
    if (is("skewX", 1))
        return {.c = slope(v[0])};
    if (is("skewY", 1))
        return {.b = slope(v[0])};
    throw BadValue("no transform is called '" + std::string(name) + "' and takes that many numbers");
}

std::uint8_t channel(std::string_view digits) {
    unsigned value = 0;
    if (std::from_chars(digits.begin(), digits.end(), value, 16).ptr != digits.end())
        throw BadValue("expected hexadecimal digits");
    return static_cast<std::uint8_t>(digits.size() == 1 ? value * 0x11 : value);
}

} // namespace

std::vector<std::string_view> split(std::string_view text, std::string_view separators) {
    std::vector<std::string_view> pieces;
    while (!text.empty()) {
        const std::string_view piece = text.substr(0, text.find_first_of(separators));
        if (!trimmed(piece).empty())
            pieces.push_back(trimmed(piece));
        text.remove_prefix(std::min(piece.size() + 1, text.size()));
    }
    return pieces;
}

std::string_view trimmed(std::string_view text) {
    text.remove_prefix(std::min(text.find_first_not_of(blanks), text.size()));
    return text.substr(0, text.find_last_not_of(blanks) + 1);
}

std::pair<std::string_view, std::string_view> splitAt(std::string_view text, char separator) {
    const std::size_t at = text.find(separator);
    if (at == std::string_view::npos)
        throw BadValue(std::string("expected '") + separator + "' in '" + std::string(text) + "'");
    return {trimmed(text.substr(0, at)), trimmed(text.substr(at + 1))};
}

std::vector<double> numbers(std::string_view text) {
    std::vector<double> values;
    for (std::size_t at = 0; (at = text.find_first_not_of(numberSeparators, at)) != std::string_view::npos;) {
        const auto [end, error] = std::from_chars(text.begin() + at, text.end(), values.emplace_back());
        if (error != std::errc{} || !std::isfinite(values.back()))
            throw BadValue("'" + std::string(text.substr(at)) + "' is not a number");
        at = end - text.begin();
    }
    return values;
}

double number(std::string_view text) {
    return exactly(1, text).front();
}

double positiveNumber(std::string_view text) {
    const double value = number(text);
    if (value <= 0)
        throw BadValue("expected a number above 0");
    return value;
}

double fraction(std::string_view text) {
    const double value = number(text);
    if (value < 0 || value > 1)
        throw BadValue("expected a number from 0 to 1");
    return value;
}

int count(std::string_view text) {
    int value = 0;
    if (std::from_chars(text.begin(), text.end(), value).ptr != text.end() || value < 1)
        throw BadValue("'" + std::string(text) + "' is not a whole number from 1 up");
    return value;
}

Point point(std::string_view text) {
    const auto values = exactly(2, text);
    return {values[0], values[1]};
}

Point scale(std::string_view text) {
    const auto values = numbers(text);
    return values.size() == 1 ? Point{values[0], values[0]} : point(text);
}

Rect rect(std::string_view text) {
    const auto values = exactly(4, text);
    return {values[0], values[1], values[2], values[3]};
}

Polygon polygon(std::string_view text) {
    const auto values = numbers(text);
    if (values.size() < 6 || values.size() % 2 != 0)
        throw BadValue("expected three or more pairs of numbers");
    Polygon corners;
    for (std::size_t i = 0; i < values.size(); i += 2)
        corners.push_back({values[i], values[i + 1]});
    return corners;
}

Transform transform(std::string_view text) {
    if (!trimmed(text).empty() && !trimmed(text).ends_with(')'))
        throw BadValue("expected ')' at the end");
    Transform whole;
    for (const std::string_view step : split(text, ")")) {
        const auto [name, arguments] = splitAt(step.substr(step.starts_with(',') ? 1 : 0), '(');
        whole = whole * transformStep(name, numbers(arguments));
    }
    return whole;
}

Colour colour(std::string_view text) {
    if (!text.starts_with('#') || (text.size() != 4 && text.size() != 7))
        throw BadValue("expected #rgb or #rrggbb");
    const std::size_t digits = text.size() / 3;
    const auto nth = [&](std::size_t n) { return channel(text.substr(1 + n * digits, digits)); };
    return {nth(0), nth(1), nth(2)};
}

std::string written(double number) {
    char digits[32];
    const double tidy = std::abs(number) < 1e-9 ? 0 : number;
    return {digits, std::to_chars(digits, std::end(digits), tidy, std::chars_format::general, 9).ptr};
}

std::string written(const Transform& t) {
    std::string text = "matrix(" + written(t.a);
    for (const double value : {t.b, t.c, t.d, t.x, t.y})
        text.append(" ").append(written(value));
    return text + ")";
}

} // namespace armavox::notation
