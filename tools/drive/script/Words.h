#pragma once

#include "platform/time/Time.h"

#include <algorithm>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace armavox {

/// The whole text as a finite number, or nothing.
std::optional<double> asNumber(std::string_view text);

/// One row of a table that gives words their meaning.
template <class Meaning>
struct Named {
    std::string_view name;
    Meaning meaning;
};

/// Null if the table has no such row.
template <class Meaning, std::size_t size>
const Meaning* lookUp(const Named<Meaning> (&table)[size], std::string_view name) {
    const auto row = std::ranges::find(table, name, &Named<Meaning>::name);
    return row == std::end(table) ? nullptr : &row->meaning;
}

/// A line of a script, without its comment, taken word by word. Double quotes make one word of several. Where a word
/// is missing or of the wrong kind, the exception says what was expected and what was found.
class Words {
public:
    explicit Words(std::string_view line);

    bool empty() const { return rest_.empty(); }
    std::size_t count() const;
    /// The next word, left in place; empty at the end of the line.
    std::string_view peek() const;
    /// Takes the next word if it is this one.
    bool accept(std::string_view word);

    std::string word(std::string_view expected);
    double number();
    /// A whole number from `least` up.
    long integer(long least);
    /// Written in seconds.
    Duration duration();
    /// All that is left, as it stands.
    std::string rest(std::string_view expected);
    /// All that is left; if that is one word, without its quotes.
    std::string text(std::string_view expected);
    void expectEnd() const;

    template <class Meaning, std::size_t size>
    const Meaning& oneOf(const Named<Meaning> (&table)[size]) {
        const Meaning* meaning = lookUp(table, peek());
        if (!meaning) {
            std::string names;
            for (const auto& row : table)
                names.append(names.empty() ? "one of " : ", ").append(row.name);
            throw unexpected(names);
        }
        skip();
        return *meaning;
    }

private:
    void skip();
    std::invalid_argument unexpected(std::string_view expected) const;

    std::string_view rest_;
};

} // namespace armavox
