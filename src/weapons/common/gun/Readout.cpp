#include "weapons/common/gun/Readout.h"

#include <array>
#include <charconv>

namespace armavox {

void Readout::word(std::string_view name, std::string_view value) {
    if (asksFor(name))
        answer_ = value;
}

void Readout::flag(std::string_view name, bool value) {
    word(name, value ? "true" : "false");
}

void Readout::number(std::string_view name, double value) {
    if (!asksFor(name))
        return;
    constexpr int digits = 12;
    std::array<char, 32> text{};
    answer_.emplace(text.data(),
                    std::to_chars(text.begin(), text.end(), value, std::chars_format::general, digits).ptr);
}

} // namespace armavox
