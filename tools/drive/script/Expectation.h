#pragma once

#include "drive/script/Words.h"

#include <functional>

namespace armavox {

/// What a script wants of a value: `VALUE [TOLERANCE]`, `!= VALUE [TOLERANCE]`, or a bound such as `< 5`.
class Expectation {
public:
    /// Takes the rest of the line.
    explicit Expectation(Words& words);

    bool isMetBy(std::string_view value) const { return test_(value); }
    /// Throws, with what was expected and what was found, unless it is met.
    void check(std::string_view value) const;

private:
    std::string wording_;
    std::function<bool(std::string_view)> test_;
};

} // namespace armavox
