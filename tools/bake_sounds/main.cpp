#include "bake_sounds/Bakery.h"

#include <fstream>
#include <iostream>
#include <sstream>

namespace {

/// A hash of this very program, which is often relinked without having changed.
std::string ownVersion() {
    std::ostringstream program;
    program << std::ifstream("/proc/self/exe", std::ios::binary).rdbuf();
    return std::to_string(std::hash<std::string>{}(program.str()));
}

} // namespace

int main(int count, char** arguments) {
    if (count != 3) {
        std::cerr << "usage: bake_sounds RECIPE_FOLDER OUTPUT_FOLDER\n";
        return 2;
    }
    try {
        const int baked = armavox::synth::bakeSounds({arguments[1], arguments[2], ownVersion()});
        if (baked > 0)
            std::cout << "Sounds baked: " << baked << '\n';
        return 0;
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return 1;
    }
}
