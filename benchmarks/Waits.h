#pragma once

#include "Timing.h"

#include <string_view>

namespace armavox {

/// How long the user waits for a frame, and how long the bare window takes over one of the same load. Each is the
/// median of several fresh processes.
struct Wait {
    Milliseconds app;
    Milliseconds bare;
};

/// From nothing, with no window open yet, to the loading screen.
Wait measureFirstFrame();
/// From the loading screen to the first frame of this one, with none of its art or sound loaded yet.
Wait measureEntry(std::string_view label);

} // namespace armavox
