#pragma once

#include "platform/display/Clip.h"

namespace armavox {

/// A part that wraps round others, and so is drawn as two clips that move as one: "mc_Cap" and "mc_Cap_Rear".
class TwoLayers final : public Tweenable {
public:
    TwoLayers(Clip& gun, const std::string& name)
        : front(gun[name]), rear(gun[name + "_Rear"]), rest(front.position()) {}

    using Tweenable::set;
    double get(Property property) const override { return front.get(property); }
    void set(Property property, double value) override {
        front.set(property, value);
        rear.set(property, value);
    }

    Clip& front;
    Clip& rear;
    const Point rest;
};

} // namespace armavox
