#pragma once

#include <algorithm>
#include <chrono>
#include <cmath>
#include <concepts>
#include <stdexcept>
#include <vector>

namespace armavox {

using Milliseconds = std::chrono::duration<double, std::milli>;

Milliseconds timeOf(const std::invocable auto& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::steady_clock::now() - start;
}

struct Spread {
    Milliseconds median;
    Milliseconds percentile99;
};

/// By nearest rank, so each figure is a time that was really taken.
inline Spread spreadOf(std::vector<Milliseconds> times) {
    if (times.empty())
        throw std::runtime_error("nothing was measured");
    std::ranges::sort(times);
    const auto at = [&](double share) { return times[std::lround(std::ceil(share * times.size())) - 1]; };
    return {.median = at(0.5), .percentile99 = at(0.99)};
}

} // namespace armavox
