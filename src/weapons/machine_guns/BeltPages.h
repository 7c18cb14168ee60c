#pragma once

#include "weapons/common/lesson/LessonPage.h"
#include "weapons/machine_guns/BrowningMechanism.h"

/// The pages of every belt-fed gun. They work lights 2 to 4; a gun adds the rest of its pose with `posed`.
namespace armavox::lesson {

/// The belt hangs from the shut gun, and the box is gone.
Step beltInTray(BeltFeed& feed);

LessonPage openCover(BeltFeed& feed);
LessonPage drawBeltIntoTray(BeltFeed& feed);
LessonPage shutCoverByHand(BeltFeed& feed);
LessonPage shutCoverByJerk(BeltFeed& feed, Duration swing = 250ms);
LessonPage reopenCover(BeltFeed& feed);
LessonPage returnBeltToBox(BeltFeed& feed);

/// The handle goes back on frame 39 and is let go on frame 60.
LessonPage rackBrowning(BrowningMechanism& gun);

} // namespace armavox::lesson
