#pragma once

namespace armavox {

struct Lesson;

Lesson tutorial_Visuals_MosinNagant();

} // namespace armavox
