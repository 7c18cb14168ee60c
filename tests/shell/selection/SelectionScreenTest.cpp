#include "shell/selection/SelectionTest.h"

namespace armavox {
namespace {

using Selection = SelectionTest;

TEST_F(Selection, LeavesOnceEvenDuringItsIntroAndRemembersThePage) {
    run("launch \n show weaponSelect");
    app().ads().userVisitedGunPlayScreen = true;
    run(R"(down 1 at 300 450
           move 1 at 500 450 0.05
           key back
           move 1 at 900 450 0.05
           up 1
           key back
           expect selectionWeaponImgAll.frame 20)");
    EXPECT_FALSE(app().ads().userVisitedGunPlayScreen);
    run(R"(wait 0.3
           expect screen weaponSelect
           wait 0.1
           expect screen home
           restart
           show weaponSelect
           expect gun_Title.text "TYPE 97 HAND GRENADE")");
}

TEST_F(Selection, ArrowsThatHaveYetToAppearDoNotTurnThePage) {
    run(R"(launch
           show weaponSelect
           down 1 at 512 262
           expect selectionWeaponImgAll.frame 1)");
}

TEST_F(Selection, SwingsItsGridToAndFro) {
    run(R"(launch
           show weaponSelect
           wait 12.5
           expect wsGridAll.rotation -18 0.01
           wait 12
           expect wsGridAll.rotation 0 0.01
           wait 6
           expect wsGridAll.rotation -9 0.1)");
}

TEST_F(Selection, DismissesEachHintByItsOwnGestureAndOnlyHidesTheRest) {
    enter();
    run(R"(down 1 at 700 450
           move 1 at 500 450
           up 1
           wait 0.1
           expect hint04Art.exists false
           expect hint03Art.alpha 1
           tap selectionBack
           expect hint02Art.exists false
           await screen home
           show weaponSelect
           wait 1.6
           expect hint04Art.exists false
           tap hint02Art
           tap gun_Title
           restart
           show weaponSelect
           expect hint02Art.exists false
           expect hint03Art.exists false)");
}

} // namespace
} // namespace armavox
