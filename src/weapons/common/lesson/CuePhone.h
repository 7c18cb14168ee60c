#pragma once

#include "platform/display/ArtLibrary.h"
#include "weapons/common/lesson/Cue.h"

namespace armavox {

/// A phone with the weapon on its screen, held still beside the gun and jerked on cue.
class CuePhone : public Clip {
public:
    CuePhone(ArtLibrary& art, const Symbol& weaponPicture, std::vector<lesson::Cue> jerks);

    void showAt(double frame);

private:
    std::vector<lesson::Cue> jerks_;
    Clip& phone_;
    Clip& streaks_;
};

} // namespace armavox
