#include "platform/time/Tweenable.h"

namespace armavox {
namespace {

constexpr std::array<std::optional<double> Targets::*, Tweenable::propertyCount> fields{
    &Targets::x,     &Targets::y,      &Targets::rotation, &Targets::scaleX, &Targets::scaleY,
    &Targets::width, &Targets::height, &Targets::alpha,    &Targets::volume,
};

constexpr std::size_t indexOf(Property property) {
    return static_cast<std::size_t>(property);
}

} // namespace

Targets Targets::of(Property property, double value) {
    Targets targets;
    targets.*fields[indexOf(property)] = value;
    return targets;
}

std::optional<double> Targets::operator[](Property property) const {
    return this->*fields[indexOf(property)];
}

void Tweenable::set(const Targets& values) {
    for (std::size_t i = 0; i < propertyCount; ++i) {
        if (const auto value = values.*fields[i])
            set(static_cast<Property>(i), *value);
    }
}

unsigned& Tweenable::driverOf(Property property) {
    switch (property) {
    case Property::width: return drivers_[indexOf(Property::scaleX)];
    case Property::height: return drivers_[indexOf(Property::scaleY)];
    default: return drivers_[indexOf(property)];
    }
}

} // namespace armavox
