#pragma once

namespace armavox {

struct Lesson;

Lesson tutorial_Visuals_Webley();

} // namespace armavox
