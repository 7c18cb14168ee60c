#pragma once

#include <stdexcept>

namespace armavox {

/// A gesture that the hand could not make, so that the app knows nothing of it.
class Fumble : public std::runtime_error {
public:
    using runtime_error::runtime_error;
};

} // namespace armavox
