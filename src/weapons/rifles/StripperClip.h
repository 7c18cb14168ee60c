#pragma once

#include "weapons/common/effects/CaseBounce.h"
#include "weapons/common/gun/ShakeToLoad.h"

namespace armavox {

struct StripperClipSheet {
    enum class Swipe {
        /// Counts from where a finger lands on the clip. Down seats and strips it, up takes it out of the guide.
        downAndUp,
        /// Counts from where a finger comes onto the clip, and is forgotten when it leaves. Up does nothing.
        downOnly,
    };
    enum class Emptied { waitsInGuide, fliesOut };

    std::string_view emptyClip; ///< the symbol that flies
    double fliesFrom = 200;     ///< above its seat
    double swipeDistance = 10;
    Swipe swipe = Swipe::downAndUp;
    Emptied emptied = Emptied::waitsInGuide;
};

/// The five-round charger, `mc_Magazine_All`, that appears over the open action of an empty rifle. One swipe (or a
/// jerk) seats it and another strips its rounds into the magazine; auto reload does both. Where the art has a
/// `clipShadow`, the shade that the held clip throws on the action, it darkens in as the clip comes to hover and
/// fades as the clip goes down into the guide or away.
///
///     hidden -> offered -> seating -> seated -> stripping -> stripped -> (flies out) hidden
///                  any of these four -> withdrawing -> hidden
class StripperClip {
public:
    static constexpr double magazineRoundsLoadedY = 189;

    StripperClip(StageGun& gun, const StripperClipSheet& sheet);

    /// Acts only on a clip that is wholly put away.
    void tweenInStripperClip();
    /// An emptied clip flies out; any other is withdrawn with its rounds.
    void hideStripperClip();

    bool isHidden() const { return state_ == State::hidden; }
    bool isPresent() const { return !isHidden() && state_ != State::withdrawing; }
    bool isSeated() const { return state_ == State::seated || state_ == State::stripping || isStripped(); }
    bool isStripped() const { return state_ == State::stripped; }
    bool waitsWhenEmptied() const { return sheet_.emptied == StripperClipSheet::Emptied::waitsInGuide; }
    std::string_view stateName() const;

    Clip& clip;
    Clip& rounds;
    const double stripperClipLoadingY, stripperClipVisibleY, stripperClipStagingY;
    const double magazineRoundsStagingY;

    /// It has been withdrawn, and could be offered again.
    Signal<> putAway;
    /// Its rounds have gone down into the magazine.
    Signal<> stripped;

private:
    enum class State { hidden, offered, seating, seated, stripping, stripped, withdrawing };

    void enter(State state);
    void hover();
    void reloadMagazine();
    void lockMagazine();
    void loadInStripperRounds();
    void setRoundsLoadedTrue();
    void lift();
    void withdraw();
    void throwOut();
    void resetStripperClip();
    void listenForSwipes();
    void shadeAction(double alpha, Duration duration);
    void fl_FingerMovesUpOnMagazine(double fingerY);

    StageGun& gun_;
    StripperClipSheet sheet_;
    const Symbol& emptyClip_;
    Clip* const shadow_;
    ShakeToLoad shake_;
    Scope motion_; ///< of the present state
    CaseBounce bounce_;
    Sound magInsertSound_;
    Sound roundsStripInSound_;
    Sound stripperClipOut_;
    Sound magEjectSound_;
    State state_ = State::hidden;
    std::optional<double> initialMagFingerLocation_;
};

} // namespace armavox
