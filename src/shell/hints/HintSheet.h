#pragma once

#include "platform/display/Touch.h"
#include "platform/time/Time.h"

#include <span>
#include <string>
#include <vector>

namespace armavox {

/// One first-use hint: where it stands, what teaches it for good, and what only hides it for this visit.
struct HintSheet {
    struct Gesture {
        Touch kind;
        std::string_view control;
    };

    std::string_view name;   ///< its picture is the symbol `<name>Art`
    std::string_view screen; ///< the label of the screen it belongs to
    std::string_view above;  ///< the control that it is drawn just above
    Point at;
    Duration delay;
    std::vector<Gesture> dismissedBy; ///< its own picture is one of the controls
    bool dismissedBySwipe = false;
    std::vector<Gesture> hiddenBy;
    bool reportsDismissal = true;
    std::string (*removalLine)(bool userIsSwiping) = nullptr;

    std::string symbol() const { return std::string(name) + "Art"; }
    /// Holds true once the hint is dismissed for good.
    std::string key() const { return std::string(name) + "CheckedData"; }
};

std::span<const HintSheet> hintSheets();

} // namespace armavox
