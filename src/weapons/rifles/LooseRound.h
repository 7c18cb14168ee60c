#pragma once

#include "weapons/common/gun/Chamber.h"

namespace armavox {

/// The single cartridge, `mc_Ind_Round`, that appears over the open action of a part-loaded rifle. A touch thumbs it
/// into the magazine.
class LooseRound {
public:
    LooseRound(StageGun& gun, const Chamber& chamber);

    /// Acts only when the last round is wholly gone.
    void offer();
    /// A round that is already going in goes on.
    void withdraw();

    bool isHidden() const { return state_ == State::hidden; }

    /// It has gone in or been withdrawn, and another could be offered.
    Signal<> putAway;

private:
    enum class State { hidden, offered, leaving };

    void fl_LoadInSingleRound();
    void leaveFor(const Targets& place, Duration nextOfferDelay);
    void resetIndRound();

    StageGun& gun_;
    Clip& round_;
    double indRoundVisibleY_;
    double indRoundStagingY_;
    double loadedY_;
    Sound soloRoundIn_;
    State state_ = State::hidden;
    Duration indRoundSpawnDelay_;
};

} // namespace armavox
