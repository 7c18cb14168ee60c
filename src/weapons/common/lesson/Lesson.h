#pragma once

#include "weapons/common/gun/StageGun.h"
#include "weapons/common/lesson/Framing.h"
#include "weapons/common/lesson/LessonPage.h"

namespace armavox {

/// A weapon's lesson: a function that writes its pages for a given gun. Each page that comes on show gets a new gun and
/// is written for it, while it is still at rest; so a table reads the gun's geometry as plain values, and may keep
/// references to the gun and its parts.
struct Lesson {
    using Writer = std::function<lesson::Pages(StageGun&)>;

    explicit Lesson(Writer pages) : pagesFor(std::move(pages)) {}
    /// `Gun` is the class of the stage's gun, or a base of it.
    template <std::derived_from<StageGun> Gun>
    explicit Lesson(lesson::Pages (*pages)(Gun&))
        : pagesFor([pages](StageGun& gun) { return pages(dynamic_cast<Gun&>(gun)); }) {}

    /// The same lesson, with another instance name for its gun.
    Lesson naming(std::string_view gun) && {
        gunName = gun;
        return std::move(*this);
    }

    Writer pagesFor;
    std::string_view gunName = "armavox";
};

} // namespace armavox
