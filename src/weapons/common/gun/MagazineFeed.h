#pragma once

#include "weapons/common/gun/Chamber.h"
#include "weapons/common/gun/Firearm.h"
#include "weapons/common/gun/ShakeToLoad.h"

namespace armavox {

/// The grip fades while the magazine is out, and the empty well is drawn over it: a fade alone could show the well no
/// darker than the faded grip's share of it. The well goes as the magazine rises into it, so that the magazine, once
/// seated, shows through the grip until the grip comes back.
struct SeeThrough {
    double alpha = 0.5;
    Duration fadeTime = 150ms; ///< as the magazine drops
    Duration returnDelay = 700ms;
    Duration returnTime = 400ms;         ///< after the delay, once the magazine goes in
    std::string_view well = "emptyWell"; ///< comes in as the grip fades
};

struct MagazineSwipe {
    enum class Area { appearsWhenDropped, alwaysThere };
    enum class Down { doesNothing, drops };

    std::string_view hitBox = "mc_MagWipe_HitBox";
    double distance = 100; ///< in stage units
    Area area = Area::alwaysThere;
    Down down = Down::doesNothing;
};

/// A magazine in the gun's side is drawn out away from the eye before it drops, and pushed in after it has risen.
struct SideEntry {
    double scale = 1; ///< of its picture, once it is clear
    Duration drawTime{};
    Duration pushTime{};
};

struct MagazineSheet {
    Targets dropped; ///< what is not named stays as seated
    Duration dropTime = 400ms;
    Duration insertTime = 350ms;
    std::string_view magReleaseButtonSound;
    std::string_view magEjectSound;
    std::string_view magInsertSound;
    MagazineSwipe swipe;
    std::optional<SeeThrough> seeThrough;
    std::string_view topRound = "mc_MagazineRound"; ///< within the magazine
    /// The gun's own picture of the top round where it lies under a port away from the magazine's mouth, so that it
    /// stays behind when the magazine goes: shown only while a magazine with a round in it is seated.
    std::string_view portRound;
    std::optional<SideEntry> sideEntry;
};

/// A box magazine, `mc_Magazine_All`. A touch on the release drops it; another, a swipe up, a jerk or auto reload puts
/// it back, full again. The gun starts with it out.
class MagazineFeed {
public:
    enum class AutoReload { ifChosen, never };

    /// `keepsRound` tells whether a round stays in the chamber when the magazine goes.
    MagazineFeed(Firearm& gun, Chamber& chamber, const MagazineSheet& sheet, std::function<bool()> keepsRound);

    void unloadMagazine(AutoReload autoReload = AutoReload::ifChosen);
    /// Acts only on a magazine that is out and still.
    void reloadMagazine();
    /// For a gun whose top round can be seen through the port: hides it once the last has been thrown out.
    void showWhenRunDry();
    /// Forgets a swipe that is under way.
    void fl_ResetInitialMagTouch() { initialMagFingerLocation_.reset(); }

    bool isOut() const { return !gun_.magazineInGun() && !gun_.magazineIsAnimating(); }
    /// The grip that fades while the magazine is out and the well that comes in over it, if the gun has them.
    const std::optional<SeeThrough>& seeThrough() const { return sheet_.seeThrough; }
    Clip* seeThroughGrip() const { return grip_; }
    Clip* emptyWell() const { return well_; }
    void report(Readout& readout) const;

    Clip& magazine;
    Clip& topRound;
    Clip& releaseBox;
    Clip& swipeBox;
    const Targets seatedPose;
    const Targets droppedPose;

    /// A touch on the release has set the magazine moving, out or in.
    Signal<> releaseWorked;
    Signal<> dropping;
    /// It is clear of the gun and begins to fall: at once, unless it enters from the side.
    Signal<> falling;
    Signal<> inserting;
    Signal<> seated;

private:
    /// A finger that came down on the dropped magazine, and the stage y that it must pass.
    struct Push {
        TouchId finger;
        double seatsAbove;
    };

    void followPushesPastTop();
    void fl_ReloadMagazine();
    void tweenDownMagazine(AutoReload autoReload);
    void refillMagazine(AutoReload autoReload);
    void flipMagazineSideways();
    void lockMagazine();
    void fl_RegisterInitialMagTouch(const TouchEvent& touch);
    void fl_FingerMovesUpOnMagazine(const TouchEvent& touch);
    void showSwipeBox(bool dropped);

    StageGun& gun_;
    Chamber& chamber_;
    MagazineSheet sheet_;
    std::function<bool()> keepsRound_;
    void showPortRound(bool shown) {
        if (portRound_)
            portRound_->setVisible(shown);
    }

    Clip* grip_;
    Clip* well_;
    Clip* portRound_;
    ShakeToLoad shake_;
    Sound magReleaseButtonSound_;
    Sound magEjectSound_;
    Sound magInsertSound_;
    std::optional<double> initialMagFingerLocation_; ///< the stage y that a swipe must pass
    std::optional<Push> push_;
};

} // namespace armavox
