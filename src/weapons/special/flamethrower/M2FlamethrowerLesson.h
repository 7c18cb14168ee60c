#pragma once

namespace armavox {

struct Lesson;

Lesson tutorial_Visuals_M2Flamethrower();

} // namespace armavox
