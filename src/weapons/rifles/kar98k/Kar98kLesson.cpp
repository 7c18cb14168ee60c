#include "weapons/rifles/kar98k/Kar98kLesson.h"

#include "weapons/common/lesson/Lesson.h"
#include "weapons/rifles/BoltActionPages.h"

namespace armavox {
namespace {

lesson::Pages pages(BoltActionMechanism& gun) {
    return lesson::boltActionPages(gun, {-51.15, -10.95});
}

} // namespace

Lesson tutorial_Visuals_Kar98k() {
    return Lesson(pages);
}

} // namespace armavox
