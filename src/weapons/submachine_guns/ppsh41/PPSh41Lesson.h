#pragma once

namespace armavox {

struct Lesson;

Lesson tutorial_Visuals_PPSh41();

} // namespace armavox
