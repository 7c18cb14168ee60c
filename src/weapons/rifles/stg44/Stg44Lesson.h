#pragma once

namespace armavox {

struct Lesson;

Lesson tutorial_Visuals_Stg44();

} // namespace armavox
