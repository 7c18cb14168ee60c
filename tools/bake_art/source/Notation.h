#pragma once

#include "platform/display/Symbol.h"

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

/// The small languages of attribute values.
namespace armavox::notation {

/// Says what is wrong with a value; whoever knows where the value stands adds that.
struct BadValue : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// The pieces between any of the separators, less the empty ones.
std::vector<std::string_view> split(std::string_view text, std::string_view separators = " \t\r\n,");
std::string_view trimmed(std::string_view text);
/// What stands before and after the first `separator`, trimmed.
std::pair<std::string_view, std::string_view> splitAt(std::string_view text, char separator);

std::vector<double> numbers(std::string_view text);
double number(std::string_view text);
double positiveNumber(std::string_view text);
double fraction(std::string_view text);
/// A whole number from 1 up.
int count(std::string_view text);
Point point(std::string_view text);
/// "s" or "sx sy".
Point scale(std::string_view text);
Rect rect(std::string_view text);
Polygon polygon(std::string_view text);
Transform transform(std::string_view text);
Colour colour(std::string_view text);

/// Nine significant digits: finer than any pixel, yet without the noise of arithmetic.
std::string written(double number);
std::string written(const Transform& transform);

} // namespace armavox::notation
