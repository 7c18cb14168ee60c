#pragma once

#include "Screens.h"

namespace armavox {

inline constexpr int screenChanges = 200;

/// In megabytes, over a tour of the screens that begins once each has been seen.
struct MemoryUse {
    double peakResident = 0;
    double residentGrowth = 0;
    double heapGrowth = 0;    ///< shows a leak long before the resident size does
    double pictureGrowth = 0; ///< the share of the renderer's cache, which has a budget and so is no leak
};

struct MemoryComparison {
    MemoryUse app;
    MemoryUse bare; ///< drawing the app's heaviest frame for every change of screen
};

MemoryComparison measureMemory(const std::vector<Destination>& screens);

} // namespace armavox
