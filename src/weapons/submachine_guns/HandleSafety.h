#pragma once

#include "weapons/common/gun/OpenBoltMechanism.h"

namespace armavox {

/// A place at one end of the handle's travel where it can be made safe.
struct SafetyNotch {
    enum class End { rear, front };

    End end = End::rear;
    double within = 0; ///< of that end
    /// A cut in the receiver draws the handle to the very end and leaves it this much play forwards. A mere catch on
    /// the handle has none, and holds nothing that a finger is already dragging.
    std::optional<double> play;
    std::string_view frame = "safe"; ///< of the handle
};

struct HandleSafetySheet {
    enum class OnSafe { handleIsFixed, handleHasPlay };

    std::vector<SafetyNotch> notches;
    std::string_view safetyOnSound;
    std::string_view safetyOffSound;
    OnSafe onSafe = OnSafe::handleIsFixed;
};

/// A safety that is worked on the cocking handle itself: the finger moves up for safe, and down for "fire". Only a
/// finger that came down on the handle counts.
class HandleSafety {
public:
    /// `selected` tells the mode in which the gun comes off safe.
    HandleSafety(OpenBoltMechanism& gun, HandleSafetySheet sheet, std::function<FiringMode()> selected);

private:
    const SafetyNotch* notchAtHandle() const;
    void fl_DragChargingHandleMove(const TouchEvent& touch);
    void enter(const SafetyNotch& notch);
    void leave();

    OpenBoltMechanism& gun_;
    HandleSafetySheet sheet_;
    std::function<FiringMode()> selected_;
    Sound safetyOnSound_;
    Sound safetyOffSound_;
    std::optional<double> chargingHandleInitialY_;
};

} // namespace armavox
