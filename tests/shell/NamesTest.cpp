#include "support/AppTest.h"

#include <fstream>
#include <regex>
#include <set>

namespace armavox {
namespace {

using NameSet = std::set<std::string>;

void collect(const Symbol& symbol, NameSet& names) {
    for (const Symbol::Label& label : symbol.labels)
        names.insert(label.name);
    for (const PlacedChild& child : symbol.children) {
        names.insert(child.name);
        collect(*child.symbol, names);
    }
}

NameSet bakedNames(Runtime& runtime) {
    const std::vector<std::string> sounds = runtime.sounds.names();
    NameSet names(sounds.begin(), sounds.end());
    for (const std::string& symbol : runtime.art.names()) {
        names.insert(symbol);
        collect(runtime.art.symbol(symbol), names);
    }
    return names;
}

/// The texts on a line of code that are looked up, or are spelled as parts are. Paths are taken apart.
std::vector<std::string> namesOn(const std::string& line) {
    static const std::regex lookUp(
        R"re((?:\[|(?:showFrame|playFrom|frameOf|show|showLid|sound|symbol)\()"([\w.]+)"[\])])re"
        R"re(|"((?:mc|hitbox|acc_Btn)_[\w.]+)")re");
    std::vector<std::string> names;
    if (line.find("to_string") != std::string::npos)
        return names; // only the stem of a numbered name
    for (std::sregex_iterator match(line.begin(), line.end(), lookUp), end; match != end; ++match) {
        std::istringstream path(match->str(1) + match->str(2));
        for (std::string name; std::getline(path, name, '.');)
            names.push_back(name);
    }
    return names;
}

using Names = AppTest;

// Entering a screen resolves what it looks up at set-up. This also finds a name that only some rare handler asks for.
TEST_F(Names, ThatTheCodeLooksUpAreAllBaked) {
    run("start");
    NameSet known = bakedNames(runtime());
    known.insert({"home", "weaponSelect", "tutorials"}); // screens are shown by label too

    int checked = 0;
    for (const char* room : {"shell", "weapons", "widgets"}) {
        for (const auto& file :
             std::filesystem::recursive_directory_iterator(std::filesystem::path(ARMAVOX_SOURCES) / room)) {
            std::ifstream source(file.path());
            for (std::string line; file.is_regular_file() && std::getline(source, line);) {
                for (const std::string& name : namesOn(line)) {
                    EXPECT_TRUE(known.contains(name)) << file.path().filename() << " names " << name;
                    ++checked;
                }
            }
        }
    }
    EXPECT_GT(checked, 0);
}

} // namespace
} // namespace armavox
