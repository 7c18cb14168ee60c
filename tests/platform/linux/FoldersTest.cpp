#include "platform/linux/Folders.h"

#include "support/ScratchFolder.h"

#include <gtest/gtest.h>

namespace armavox {
namespace {

TEST(Folders, UserDataGoesWhereXdgSaysIfThatIsAnAbsolutePath) {
    setenv("HOME", "/home/ada", true);
    const std::pair<const char*, const char*> cases[] = {
        {"/data", "/data/armavox"},
        {"", "/home/ada/.local/share/armavox"},
        {"relative", "/home/ada/.local/share/armavox"},
    };
    for (const auto& [dataHome, expected] : cases) {
        setenv("XDG_DATA_HOME", dataHome, true);
        EXPECT_EQ(userDataFolder(), expected);
    }
}

TEST(Folders, BakedDataIsFoundBesideTheProgramBeforeTheInstalledPlace) {
    const ScratchFolder prefix;
    const auto program = prefix.path() / "bin/armavox";
    EXPECT_THROW(bakedDataFolder(program), std::runtime_error);
    for (const char* folder : {"share/armavox", "bin/data"}) {
        create_directories(prefix.path() / folder);
        EXPECT_EQ(bakedDataFolder(program), prefix.path() / folder);
    }
}

} // namespace
} // namespace armavox
