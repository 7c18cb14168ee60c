#pragma once

#include <string>
#include <vector>

namespace armavox {

inline constexpr int screenChanges = 200;

/// In megabytes, over a tour of the screens that begins once each has been seen.
struct MemoryUse {
    double peakResident = 0;
    double residentGrowth = 0;
    double heapGrowth =
        0; ///< of what is allocated and not freed, which shows a leak long before the resident size does
};

struct MemoryComparison {
    MemoryUse app;
    MemoryUse bare; ///< drawing as many frames, of the app's heaviest load
};

MemoryComparison measureMemory(const std::vector<std::string>& screens);

} // namespace armavox
