#pragma once

#include "platform/display/Clip.h"

#include <deque>

namespace armavox {

/// Makes symbols by hand, and keeps them for as long as the test's clips need them.
class Shapes {
public:
    const Symbol& keep(Symbol symbol) { return symbols_.emplace_back(std::move(symbol)); }

    const Symbol& hitBox(std::string name, Rect rect) {
        return keep({.name = std::move(name), .hitAreas = {rect.corners()}});
    }
    const Symbol& mask(Rect rect) { return keep({.name = "mask", .box = rect, .isMask = true}); }
    /// Painted in its left half only.
    const Symbol& picture(Rect rect) {
        return keep({.picture = Picture{.rect = rect, .coverage = {2, 1, {true, false}}}});
    }

private:
    std::deque<Symbol> symbols_;
};

} // namespace armavox
