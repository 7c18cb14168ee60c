#pragma once

#include "drive/Driver.h"

#include <sstream>

namespace armavox {

struct CatalogueRow;

/// One run of the app under the monkey, on a device and with settings that the seed picks. A fault is an exception.
class Ordeal {
public:
    explicit Ordeal(std::uint64_t seed);

    /// Left to itself the monkey seldom gets a gun loaded. So the weapon's scenario is played for it, and it breaks in
    /// at any point, also while the scenario's finger holds a handle or the trigger.
    void handle(const CatalogueRow& weapon);
    void browseLesson(const CatalogueRow& weapon);
    /// From the loading screen on, wherever its fingers take it.
    void roam();

    /// Its steps, and the shots and jams that came of them.
    std::string tally();

private:
    void pickDevice();
    void pickOptions(const CatalogueRow& weapon);
    void playScenario(const std::string& label);
    void playLine(Words& line);
    void meddle(long steps, const std::string& label);
    void play(long steps, Monkey::Pen pen);
    void leaveByTouch();
    bool oneIn(std::size_t odds) { return random_.index(odds) == 0; }

    Random random_;
    std::ostringstream printed_;
    Driver driver_;
    long steps_ = 0;
};

} // namespace armavox
