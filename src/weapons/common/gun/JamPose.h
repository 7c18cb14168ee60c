#pragma once

#include "platform/time/Time.h"

#include <optional>

namespace armavox {

/// How a stuck case lies in the port. What is not named stays as the shot left it.
struct StuckCase {
    /// What `ahead` is measured from.
    enum class From { whereItLies, placed };

    std::optional<double> ahead; ///< towards the muzzle
    From from = From::whereItLies;
    std::optional<double> lift; ///< above the chamber's line
    std::optional<double> rotation;
    Duration time = 40ms;

    bool movesAnything() const { return ahead || lift || rotation; }
};

/// How the action stands on a stuck case: each part so far behind where it stands closed. A handle not named stays
/// where the shot left it; a bolt not named goes with its handle, and one that is named is thrown there alone.
struct JamPose {
    /// What follows once handle and bolt are there.
    enum class Then {
        rests,
        monitors,       ///< the gun's pass over its handle's rules, which finds the case stuck
        caseFollowsBolt ///< the case rides back on the bolt's face
    };

    std::optional<double> handleBack;
    std::optional<double> boltBack;
    Duration time = 40ms;
    StuckCase stuckCase;
    Then then = Then::rests;
};

} // namespace armavox
