#pragma once

#include "platform/display/Clip.h"

namespace armavox {

/// Makes the two arrows of a `home_Red_Arrows_All_45` march: the front one slides on and fades, the back one moves up,
/// and a fresh one slides in behind it.
class ArrowPairAnimation {
public:
    ArrowPairAnimation(Clip& pair, Scope& owner);

    void beginArrowAnimation();
    /// Stops the march and puts both arrows back at rest.
    void killAllTweens();

private:
    void march(Clip& back, Clip& front);

    Scope scope_;
    Clip& redArrow01_;
    Clip& redArrow02_;
    double backArrowX_;
    double frontArrowX_;
};

} // namespace armavox
