#pragma once

#include "weapons/common/gun/StageGun.h"

namespace armavox {

struct SelectorPosition {
    FiringMode mode;
    std::string_view hitBox;
    double rotation = 0;
    Duration time = 100ms;
};

struct SelectorSheet {
    /// Where room is short the boxes overlap, and that of the lever's position is kept uppermost, so that a finger
    /// anywhere on the lever starts from there.
    enum class Boxes { adjoin, overlap };

    std::string_view lever = "mc_FireSelector";
    std::string_view fireSelectSound;
    std::vector<SelectorPosition> positions;
    Boxes boxes = Boxes::adjoin;
};

/// A lever with a small hit box for each mode. A finger must come down on one box and slide onto another, so one that
/// brushes past on other business changes nothing, and neither does a tap.
class RollOverSelector {
public:
    RollOverSelector(StageGun& gun, const SelectorSheet& sheet);
    virtual ~RollOverSelector() = default;

    Clip& lever;
    Clip& boxOf(FiringMode mode) const;
    /// Shows or hides the boxes of "safe" and "semi", which a racking finger would otherwise cross.
    void showBoxes(bool shown);
    /// For a lever in the way of a firing finger: once off safe, that box is there only for a finger on the lever.
    void guardSafeBox();

    /// While this says no, the lever does not go to that mode.
    std::function<bool(FiringMode)> allows = [](FiringMode) { return true; };
    /// A finger has come down on this mode's box.
    Signal<FiringMode> armed;
    /// The lever has been sent to a position, perhaps the one it was in. Tells the mode before.
    Signal<FiringMode> selected;

protected:
    /// Asked before it is thrown.
    virtual bool clicksAt(FiringMode mode) const { return gun_.firingMode() != mode; }
    /// Turns the lever and sets the mode at once.
    virtual void throwTo(const SelectorPosition& position);

    bool isHeld() const { return finger_.has_value(); }

    StageGun& gun_;

private:
    /// The one that came down on a box, and where it last was on the stage.
    struct Finger {
        TouchId id;
        Point at;
    };

    const SelectorPosition* positionAt(Point stage) const;
    void followFinger(const TouchEvent& touch);
    void engage(const SelectorPosition& position);
    void raiseBox(FiringMode mode) const;

    std::vector<SelectorPosition> positions_;
    Sound fireSelectSound_;
    SelectorSheet::Boxes boxes_;
    std::optional<Finger> finger_;
};

} // namespace armavox
