#pragma once

namespace armavox {

struct Lesson;

Lesson tutorial_Visuals_Kar98k();

} // namespace armavox
