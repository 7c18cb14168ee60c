#include "weapons/rifles/mosin_nagant/MosinNagantLesson.h"

#include "weapons/common/lesson/Lesson.h"
#include "weapons/rifles/BoltActionPages.h"

namespace armavox {
namespace {

lesson::Pages pages(BoltActionMechanism& gun) {
    return lesson::boltActionPages(gun, {-49, -6});
}

} // namespace

Lesson tutorial_Visuals_MosinNagant() {
    return Lesson(pages);
}

} // namespace armavox
