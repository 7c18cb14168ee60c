#include "support/AppTest.h"

namespace armavox {
namespace {

using TheOrientation = AppTest;

TEST_F(TheOrientation, IsTheStoredOneOrRotatedRightAndAnUnknownNumberTurnsNothing) {
    const std::pair<std::string, std::optional<Orientation>> cases[] = {
        {"2", Orientation::rotatedLeft},  {"3", Orientation::upsideDown},        {"4", Orientation::deviceDefault},
        {"0", Orientation::rotatedRight}, {R"("2")", Orientation::rotatedRight}, {"7", std::nullopt},
    };
    for (const auto& [stored, orientation] : cases) {
        run("store rotate180Data " + stored + "\nstart");
        EXPECT_EQ(device().requests().orientation, orientation) << "with " << stored << " stored";
        run("close");
    }
}

TEST_F(TheOrientation, IsAppliedAgainOnReturningFromTheBackground) {
    run(R"(store rotate180Data 3
           launch
           background)");
    device().setOrientation(Orientation::deviceDefault);
    run(R"(foreground
           expect orientation 3)");
}

} // namespace
} // namespace armavox
