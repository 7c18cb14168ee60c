#include "weapons/machine_guns/m1919/M1919Lesson.h"

#include "weapons/common/lesson/Lesson.h"
#include "weapons/machine_guns/BeltPages.h"

namespace armavox {
namespace {

using namespace lesson;

Pages pages(BrowningMechanism& gun) {
    return {
        openCover(gun.feed),
        drawBeltIntoTray(gun.feed),
        shutCoverByHand(gun.feed),
        shutCoverByJerk(gun.feed),
        rackBrowning(gun).posed({show("acc_Carry_Handle")}),
        reopenCover(gun.feed),
        returnBeltToBox(gun.feed),
    };
}

} // namespace

Lesson tutorial_Visuals_M1919() {
    return Lesson(pages);
}

} // namespace armavox
