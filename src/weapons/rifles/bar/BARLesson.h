#pragma once

namespace armavox {

struct Lesson;

Lesson tutorial_Visuals_BAR();

} // namespace armavox
