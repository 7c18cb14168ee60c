#pragma once

namespace armavox {

struct Lesson;

Lesson tutorial_Visuals_Type97Grenade();

} // namespace armavox
