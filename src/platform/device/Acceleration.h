#pragma once

namespace armavox {

/// In units of standard gravity.
struct Acceleration {
    double x = 0;
    double y = 0;
    double z = 0;

    friend bool operator==(Acceleration, Acceleration) = default;
    friend Acceleration operator+(Acceleration a, Acceleration b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
};

} // namespace armavox
