#pragma once

#include "platform/sdl/Image.h"

namespace armavox {

class Driver;

/// Pages through the lesson on show by its arrow. Each page from `first` to `last`, or to the lesson's end, gets a row
/// of moments from just before its first gesture to the end of its motion.
Image photographLesson(Driver& driver, int first, int last);

} // namespace armavox
