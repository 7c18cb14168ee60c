#include "bake_sounds/recipe/Expression.h"

#include <charconv>
#include <cmath>
#include <stdexcept>

namespace armavox::synth {
namespace {

double operand(std::string_view text, const Scope& scope) {
    if (const auto parameter = scope.find(text); parameter != scope.end())
        return parameter->second;
    double number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc{} || end != text.data() + text.size())
        throw std::invalid_argument("\"" + std::string(text) + "\" is neither a number nor a parameter");
    return number;
}

double product(std::string_view text, const Scope& scope) {
    const std::size_t at = text.find_last_of("*/");
    if (at == text.npos)
        return operand(text, scope);
    const double left = product(text.substr(0, at), scope);
    const double right = operand(text.substr(at + 1), scope);
    return text[at] == '*' ? left * right : left / right;
}

double sum(std::string_view text, const Scope& scope) {
    const std::size_t at = text.find_last_of("+-");
    if (at == text.npos)
        return product(text, scope);
    const double left = at == 0 ? 0 : sum(text.substr(0, at), scope);
    const double right = product(text.substr(at + 1), scope);
    return text[at] == '+' ? left + right : left - right;
}

} // namespace

double evaluate(std::string_view expression, const Scope& scope) {
    const double value = sum(expression, scope);
    if (!std::isfinite(value))
        throw std::invalid_argument("\"" + std::string(expression) + "\" has no finite value");
    return value;
}

} // namespace armavox::synth
