#pragma once

namespace armavox {

struct Lesson;

Lesson tutorial_Visuals_PPK();

} // namespace armavox
