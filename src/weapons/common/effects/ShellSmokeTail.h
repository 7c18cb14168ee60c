#pragma once

#include "weapons/common/gun/StageGun.h"

namespace armavox {

struct SmokeTail {
    double firstDotWidth = 2; ///< in widths of the case
    Depth depth = Depth::top();
};

/// The chain of fading dots behind a fired case: one a frame, each smaller than the last.
class ShellSmokeTail {
public:
    ShellSmokeTail(StageGun& gun, const SmokeTail& tail);

    /// Ends by itself, at the latest when the case is gone.
    void follow(Clip& shell) { addSmokeTailToBullet(shell, 1); }

private:
    void addSmokeTailToBullet(Clip& shell, double bulletsSpawned);
    void fadeAway(Clip& dot);

    StageGun& gun_;
    const Symbol& dotSymbol_;
    SmokeTail sheet_;
    int bulletSmokesStage_ = 0; ///< dots alive, of all cases together
};

} // namespace armavox
