#pragma once

#include <string>
#include <vector>

namespace armavox {

/// A screen as the user enters it. Each weapon's lesson counts as a screen of its own.
struct Destination {
    std::string name;
    std::string label;
    std::vector<std::string> way; ///< the labels of the screens between the loading screen and this one
    int weapon = 1;               ///< the one last chosen in the carousel
};

/// Home, the carousel, and every weapon's lesson and stage.
std::vector<Destination> everyScreen();

} // namespace armavox
