#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace armavox {

/// Answers a script's question about a gun. Each class and part offers it all that it has to show, and it keeps the
/// first offer of the wanted name, so a gun can overrule its mechanism.
class Readout {
public:
    explicit Readout(std::string_view wanted) : wanted_(wanted) {}

    void word(std::string_view name, std::string_view value);
    void flag(std::string_view name, bool value);
    void number(std::string_view name, double value);

    const std::optional<std::string>& answer() const { return answer_; }

private:
    bool asksFor(std::string_view name) const { return !answer_ && name == wanted_; }

    std::string_view wanted_;
    std::optional<std::string> answer_;
};

} // namespace armavox
