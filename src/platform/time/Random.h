#pragma once

#include <cmath>
#include <cstdint>
#include <optional>
#include <utility>

namespace armavox {

/// The bounds of a uniform draw, in either order.
struct Range {
    double from = 0;
    double to = 0;
};

/// The run's one source of chance. A seed gives the same draws on every machine.
class Random {
public:
    explicit Random(std::uint64_t seed) : state_(seed) {}

    double between(double from, double to) { return std::lerp(from, to, fraction()); }
    double within(Range range) { return between(range.from, range.to); }
    /// One of 0 to `count` - 1, each as likely as the others.
    std::size_t index(std::size_t count) { return next() % count; }

    /// A draw between 0 and `upTo`, rounded: how a gun rolls for a jam.
    int roll(int upTo) {
        const int drawn = static_cast<int>(std::lround(between(0, upTo)));
        return std::exchange(loadedRoll_, std::nullopt).value_or(drawn);
    }

    /// Loads the dice for one `roll`.
    void loadNextRoll(int outcome) { loadedRoll_ = outcome; }

private:
    double fraction() { return static_cast<double>(next() >> 11) * 0x1p-53; }

    /// SplitMix64.
    std::uint64_t next() {
        std::uint64_t mixed = state_ += 0x9e3779b97f4a7c15;
        mixed = (mixed ^ (mixed >> 30)) * 0xbf58476d1ce4e5b9;
        mixed = (mixed ^ (mixed >> 27)) * 0x94d049bb133111eb;
        return mixed ^ (mixed >> 31);
    }

    std::uint64_t state_;
    std::optional<int> loadedRoll_;
};

} // namespace armavox
