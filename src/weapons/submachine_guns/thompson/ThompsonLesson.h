#pragma once

namespace armavox {

struct Lesson;

Lesson tutorial_Visuals_Thompson();

} // namespace armavox
