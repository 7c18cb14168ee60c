#pragma once

namespace armavox {

struct Lesson;

Lesson tutorial_Visuals_M1919();

} // namespace armavox
