#pragma once

#include "weapons/common/lesson/Lesson.h"
#include "weapons/common/stage/SettingsMenu.h"

namespace armavox {

/// The two pages about the stage's settings menu, which end every lesson. They leave their gun as it is.
Lesson settingsLesson(const SettingsMenu::Rows& rows);

} // namespace armavox
