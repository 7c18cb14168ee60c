#pragma once

#include "weapons/common/gun/BoltGroup.h"

namespace armavox {

struct TurnBoltSheet {
    /// Where the raised handle is drawn: a straight one stands up through the bridge, behind its near wall.
    enum class Raised { inFront, behindReceiver };
    /// Whether a hand can take it while a stripper clip is being seated or stripped.
    enum class WhileLoading { free, held };

    std::string_view boltHandleUpSound;
    std::string_view boltHandleDownSound;
    std::string_view chargingHandleReleaseSound; ///< empty: letting go is silent
    Raised raised = Raised::inFront;
    WhileLoading whileLoading = WhileLoading::free;
};

/// One finger working the handle of a turn bolt. Upward moves turn it a frame at a time; once it is up, the same finger
/// draws it back and forth; at the front, downward moves lock it again. No spring moves it: it stays where it is let
/// go.
class TurnBoltHandle {
public:
    /// This close to either end, the bolt counts as being there.
    static constexpr double endZone = 20;

    TurnBoltHandle(StageGun& gun, BoltGroup& bolt, const TurnBoltSheet& sheet);

    bool isDown() const { return bolt_.handle.label() == "boltHandleDown"; }
    bool isUp() const { return bolt_.handle.label() == "boltHandleUp"; }
    bool canDragBolt() const { return canDragBolt_; }

    /// Handle and bolt turn together: a frame up (1) or down (-1), or straight to a label of the handle.
    void turnBy(int frames) { showFrame(bolt_.handle.frame() + frames); }
    void turnTo(std::string_view label) { showFrame(bolt_.handle.frameOf(label)); }
    /// These move it in the drawing order, unless it is always in front.
    void chargingHandleOnTop();
    void chargingHandleOnBottom();

    /// Part of the bolt pass: only a raised handle runs free. Any other is cammed shut, or stopped short of the front.
    void obeyLugs();

    /// A finger has come onto the handle; holds it, at every move; has left it.
    Signal<> reached, held, released;
    /// It has taken a step up or down.
    Signal<> turned;

private:
    void fl_DragChargingHandleRollOverSound(const TouchEvent& touch);
    void fl_DragChargingHandleBegin(const TouchEvent& touch);
    void fl_DragChargingHandleEnd();
    void drag(TouchId finger);
    void followFinger(Point finger);
    void catchUp();
    void step(int frames);
    void showFrame(int frame);
    void putAt(double x);

    StageGun& gun_;
    BoltGroup& bolt_;
    TurnBoltSheet sheet_;
    Clip& receiver_;
    Rect mcChargingHandleDragBounds_;
    Sound chargingHandleGrabSound_;
    Sound chargingHandleReleaseSound_;
    Sound boltHandleUpSound_;
    Sound boltHandleDownSound_;
    bool canDragBolt_ = false;
    std::optional<double> initialBoltY_; ///< where the finger on the handle was at the last step
    double fingerX_ = 0;                 ///< at its last move
    double pulledWhileLifting_ = 0;
};

} // namespace armavox
