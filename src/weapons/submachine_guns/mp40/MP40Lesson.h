#pragma once

namespace armavox {

struct Lesson;

Lesson tutorial_Visuals_MP40();

} // namespace armavox
