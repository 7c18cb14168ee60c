#include "shell/hints/HintSheet.h"

namespace armavox {
namespace {

HintSheet::Gesture press(std::string_view control) {
    return {Touch::begin, control};
}

HintSheet::Gesture click(std::string_view control) {
    return {Touch::tap, control};
}

} // namespace

std::span<const HintSheet> hintSheets() {
    static const HintSheet sheets[] = {
        {.name = "hint01",
         .screen = "home",
         .above = "gear_Settings",
         .at = {899, 85},
         .delay = 1s,
         .dismissedBy = {press("gear_Settings"), press("hint01Art")},
         .hiddenBy = {press("homeSelectArmavox")},
         .reportsDismissal = false},
        {.name = "hint02",
         .screen = "weaponSelect",
         .above = "viewTutorial",
         .at = {976, 126},
         .delay = 500ms,
         .dismissedBy = {press("viewTutorial"), press("hint02Art")},
         .hiddenBy = {press("selectionBack"), click("selectionWeaponImgAll")}},
        {.name = "hint03",
         .screen = "weaponSelect",
         .above = "viewTutorial",
         .at = {526, 144},
         .delay = 750ms,
         .dismissedBy = {press("gun_Title"), click("hint03Art")},
         .hiddenBy = {press("selectionBack"), click("selectionWeaponImgAll"), press("viewTutorial")},
         .removalLine = [](bool swiping) { return std::string("userIsSwiping = ") + (swiping ? "true" : "false"); }},
        {.name = "hint04",
         .screen = "weaponSelect",
         .above = "viewTutorial",
         .at = {512, 336},
         .delay = 1s,
         .dismissedBy = {press("selecitonLeftArrow"), press("selecitonRightArrow"), click("hint04Art")},
         .dismissedBySwipe = true,
         .hiddenBy = {press("selectionBack"), press("viewTutorial"), click("selectionWeaponImgAll")},
         .removalLine = [](bool) { return std::string("removing listeners"); }},
    };
    return sheets;
}

} // namespace armavox
