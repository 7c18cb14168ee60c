#pragma once

#include "bake_art/source/SvgFile.h"

namespace armavox {

/// Sets the number of frames, the labels and the stops, and whether it plays.
void readFrames(const Element& element, Symbol& symbol);
/// Narrows `shownOn`, in which empty stands for every frame, by the element's data-show.
std::vector<bool> readShownOn(const Element& element, int frames, std::vector<bool> shownOn);
/// A pose for each of the parent's frames; none if the element has no keys.
std::vector<Pose> readKeyedPoses(const Element& element, int frames, const Pose& rest);

} // namespace armavox
