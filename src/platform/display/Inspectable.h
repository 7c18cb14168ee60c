#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace armavox {

/// A clip that shows its own state to scripts and tests, beyond the pose and frame that every clip has.
class Inspectable {
public:
    virtual ~Inspectable() = default;

    /// The value written bare (`true`, `semi`, `8`), or nothing if there is no field of this name.
    virtual std::optional<std::string> field(std::string_view name) const = 0;
};

} // namespace armavox
