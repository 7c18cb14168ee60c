#pragma once

#include "drive/DriverOptions.h"
#include "platform/sdl/Window.h"

namespace armavox {

inline constexpr PixelSize benchSize{.width = 1280, .height = 750};

/// An offscreen window whose renderer never waits for vsync.
Window openBenchWindow();
/// Presents the frame and waits until it has really been drawn; a GPU would otherwise only have queued it.
void finishFrame(const Window& window);

} // namespace armavox
