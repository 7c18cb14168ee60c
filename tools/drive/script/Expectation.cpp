#include "drive/script/Expectation.h"

#include <cmath>

namespace armavox {
namespace {

using Test = std::function<bool(std::string_view)>;
using Comparison = bool (*)(double, double);

constexpr double defaultTolerance = 1e-6;

constexpr Named<Comparison> comparisons[] = {
    {"<", [](double value, double bound) { return value < bound; }},
    {"<=", [](double value, double bound) { return value <= bound; }},
    {">", [](double value, double bound) { return value > bound; }},
    {">=", [](double value, double bound) { return value >= bound; }},
};

Test numberTest(std::predicate<double> auto holds) {
    return [holds](std::string_view value) {
        const auto number = asNumber(value);
        return number && holds(*number);
    };
}

Test boundTest(Words& words) {
    const Comparison compare = words.oneOf(comparisons);
    return numberTest([compare, bound = words.number()](double value) { return compare(value, bound); });
}

Test nearnessTest(Words& words) {
    const double wanted = words.number();
    const double tolerance = words.empty() ? defaultTolerance : words.number();
    return numberTest([=](double value) { return std::abs(value - wanted) <= tolerance; });
}

Test equalityTest(Words& words) {
    if (asNumber(words.peek()))
        return nearnessTest(words);
    return [wanted = words.text("a value")](std::string_view value) { return value == wanted; };
}

Test testFrom(Words& words) {
    if (lookUp(comparisons, words.peek()))
        return boundTest(words);
    return words.accept("!=") ? std::not_fn(equalityTest(words)) : equalityTest(words);
}

} // namespace

Expectation::Expectation(Words& words) : wording_(Words(words).rest("a value")), test_(testFrom(words)) {}

void Expectation::check(std::string_view value) const {
    if (!isMetBy(value))
        throw std::runtime_error("expected " + wording_ + ", found " + std::string(value.empty() ? "\"\"" : value));
}

} // namespace armavox
