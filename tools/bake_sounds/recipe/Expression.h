#pragma once

#include <map>
#include <string>
#include <string_view>

namespace armavox::synth {

/// The parameters of the preset being rendered.
using Scope = std::map<std::string, double, std::less<>>;

/// Numbers and parameters joined by `+ - * /`, without blanks or brackets: `40+size*120`.
double evaluate(std::string_view expression, const Scope& scope);

} // namespace armavox::synth
