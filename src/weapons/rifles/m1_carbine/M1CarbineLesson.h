#pragma once

namespace armavox {

struct Lesson;

Lesson tutorial_Visuals_M1Carbine();

} // namespace armavox
