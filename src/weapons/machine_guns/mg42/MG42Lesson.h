#pragma once

namespace armavox {

struct Lesson;

Lesson tutorial_Visuals_MG42();

} // namespace armavox
