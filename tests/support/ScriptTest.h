#pragma once

#include "drive/Driver.h"
#include "drive/script/Readings.h"
#include "drive/simulation/ClipPath.h"

#include <gtest/gtest.h>

#include <source_location>
#include <sstream>

namespace armavox {

/// An app driven by script, with its real art and sound, on a fake device with an empty store. Nothing runs until a
/// script says `launch` or `start`; docs/driver.md has the language.
class ScriptTest : public testing::Test {
protected:
    explicit ScriptTest(std::unique_ptr<AppMaker> app) : driver_(options(), printed_, std::move(app)) {}

    /// A line that fails ends the test, and is reported at its own place in the test's file.
    void run(std::string_view script, std::source_location caller = std::source_location::current()) {
        try {
            driver_.run(script);
        } catch (const ScriptError& error) {
            const int line = static_cast<int>(caller.line()) + error.line() - 1;
            ADD_FAILURE_AT(caller.file_name(), line) << error.what();
            throw testing::AssertionException(
                {testing::TestPartResult::kFatalFailure, caller.file_name(), line, error.what()});
        }
    }

    Driver& driver() { return driver_; }
    Simulation& simulation() { return driver_.simulation; }
    Runtime& runtime() { return simulation().runtime(); }
    FakeDevice& device() { return simulation().device(); }

    Clip& clip(std::string_view path) { return clipAt(runtime().root, path); }
    /// What `print` would print.
    std::string value(std::string_view what) { return readValue(simulation(), what); }
    double number(std::string_view what) { return std::stod(value(what)); }
    /// That one clip stands, and turns, where another does: a part of a mount drawn apart from the rest.
    void expectPlacedAs(std::string_view clip, std::string_view other) {
        for (const char* property : {".x", ".y", ".rotation"})
            EXPECT_EQ(number(std::string(clip) + property), number(std::string(other) + property)) << clip << property;
    }

    std::string printed() const { return printed_.str(); }
    const std::vector<std::string>& debugLines() const { return debugLines_; }

private:
    DriverOptions options() {
        return {.debug = [this](std::string_view line) { debugLines_.emplace_back(line); }};
    }

    std::vector<std::string> debugLines_;
    std::ostringstream printed_;
    Driver driver_;
};

} // namespace armavox
