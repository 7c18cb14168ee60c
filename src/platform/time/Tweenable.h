#pragma once

#include "platform/time/Lifetime.h"

#include <array>
#include <optional>

namespace armavox {

enum class Property { x, y, rotation, scaleX, scaleY, width, height, alpha, volume };

/// The values a tween runs to, or from: `{.x = 300, .alpha = 0}`.
struct Targets {
    std::optional<double> x, y, rotation, scaleX, scaleY, width, height, alpha, volume;

    /// The one property that is only known at run time.
    static Targets of(Property property, double value);
    std::optional<double> operator[](Property property) const;
};

/// What tweens move. Each property is driven by at most one tween: the one created last.
class Tweenable {
public:
    static constexpr std::size_t propertyCount = static_cast<std::size_t>(Property::volume) + 1;

    virtual ~Tweenable() = default;

    virtual double get(Property property) const = 0;
    virtual void set(Property property, double value) = 0;
    /// Writes every value that is named, and cancels nothing.
    void set(const Targets& values);

    /// Stops its tweens where they are, without completing them.
    void killTweens() { drivers_ = {}; }
    Lifetime lifetime() const { return lifeline_.lifetime(); }

private:
    friend class TweenGroup;
    friend class Tween;

    /// A size and its scale are one property under two names.
    unsigned& driverOf(Property property);

    std::array<unsigned, propertyCount> drivers_{}; ///< tween numbers; 0 where there is none
    unsigned tweensStarted_ = 0;
    Lifeline lifeline_;
};

} // namespace armavox
