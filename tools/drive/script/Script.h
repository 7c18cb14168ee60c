#pragma once

#include "drive/script/Words.h"

#include <functional>
#include <istream>

namespace armavox {

/// The line at which a script failed, and why.
class ScriptError : public std::runtime_error {
public:
    ScriptError(int line, std::string_view text, std::string_view reason);

    /// Counted from 1.
    int line() const { return line_; }

private:
    int line_;
};

using LineHandler = std::function<void(Words& line)>;

/// Hands over each line as soon as it has been read, and those between `repeat N` and `end` that many times. Whatever
/// the handler throws comes out as a `ScriptError`, and so does a word that it leaves unread.
void runScript(std::istream& script, const LineHandler& handler);

} // namespace armavox
