#pragma once

#include "platform/display/ArtLibrary.h"
#include "platform/display/Clip.h"

namespace armavox {

/// Hangs weapons side by side, each over its name, until `length` is full. They follow the catalogue from `start`, a
/// fraction of the way through it.
void fillRack(Clip& rack, double length, double start, ArtLibrary& art);
void emptyRack(Clip& rack);

} // namespace armavox
