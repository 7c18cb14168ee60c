#include "drive/script/Script.h"

#include <vector>

namespace armavox {
namespace {

/// A line and, if it is a `repeat`, the statements up to its `end`.
struct Statement {
    int number = 0;
    std::string text;
    std::vector<Statement> body;

    bool is(std::string_view keyword) const { return Words(text).peek() == keyword; }
};

class Reader {
public:
    explicit Reader(std::istream& script) : script_(script) {}

    std::optional<Statement> next() {
        for (std::string text; std::getline(script_, text);) {
            Statement statement{++linesRead_, text};
            if (statement.is("repeat"))
                readBody(statement);
            if (!Words(text).empty())
                return statement;
        }
        return std::nullopt;
    }

private:
    void readBody(Statement& loop) {
        while (auto statement = next()) {
            if (statement->is("end"))
                return;
            loop.body.push_back(std::move(*statement));
        }
        throw ScriptError(loop.number, loop.text, "expected its end, found the end of the script");
    }

    std::istream& script_;
    int linesRead_ = 0;
};

void run(const Statement& statement, const LineHandler& handler) {
    long passes = 0;
    try {
        Words words(statement.text);
        if (words.accept("repeat"))
            passes = words.integer(0);
        else
            handler(words);
        words.expectEnd();
    } catch (const std::exception& error) {
        throw ScriptError(statement.number, statement.text, error.what());
    }
    for (; passes > 0; --passes) {
        for (const Statement& inner : statement.body)
            run(inner, handler);
    }
}

} // namespace

ScriptError::ScriptError(int line, std::string_view text, std::string_view reason)
    : std::runtime_error("line " + std::to_string(line) + ": " + Words(text).rest("a command") + ": " +
                         std::string(reason)),
      line_(line) {}

void runScript(std::istream& script, const LineHandler& handler) {
    Reader reader(script);
    while (const auto statement = reader.next())
        run(*statement, handler);
}

} // namespace armavox
