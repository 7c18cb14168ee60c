#include "shell/WeaponCatalogue.h"
#include "support/AppTest.h"

namespace armavox {
namespace {

std::vector<std::string> stageLabels() {
    std::vector<std::string> labels;
    for (const CatalogueRow& weapon : WeaponCatalogue::rows())
        labels.push_back(weapon.label());
    return labels;
}

class EveryStage : public AppTest, public testing::WithParamInterface<std::string> {};

TEST_P(EveryStage, OpensUnstretchedAtBothZoomsFadesTheMusicAndCanBeLeftByTouch) {
    run("launch\nshow " + GetParam());
    for (int zoom = 0; zoom < 2; ++zoom) {
        run("wait 1.5");
        EXPECT_NEAR(number("gun.scaleX") / number("gun.scaleY"), 1, 0.01);
        run("key search");
    }
    run(R"(wait 0.5
           expect music off
           tap gear_Settings
           wait 0.6
           tap settings_Menu_All.settings_btn_Back
           expect screen home)");
}

INSTANTIATE_TEST_SUITE_P(, EveryStage, testing::ValuesIn(stageLabels()), [](const auto& info) { return info.param; });

} // namespace
} // namespace armavox
