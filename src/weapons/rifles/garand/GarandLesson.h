#pragma once

namespace armavox {

struct Lesson;

Lesson tutorial_Visuals_Garand();

} // namespace armavox
