#pragma once

namespace armavox {

struct Lesson;

Lesson tutorial_Visuals_P38();

} // namespace armavox
