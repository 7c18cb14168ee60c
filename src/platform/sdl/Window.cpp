#include "platform/sdl/Window.h"

#include "platform/display/DrawList.h"
#include "platform/sdl/Image.h"

#include <SDL.h>

#include <algorithm>

namespace armavox {
namespace {

/// Left to itself, SDL would settle for its invisible driver when it finds no display.
const char* visibleDrivers() {
    return SDL_getenv("WAYLAND_DISPLAY") ? "x11,wayland,kmsdrm" : "x11,kmsdrm";
}

std::unique_ptr<Subsystem> startVideo(const char* drivers) {
    SDL_SetHint(SDL_HINT_VIDEODRIVER, drivers);
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    return std::make_unique<Subsystem>(SDL_INIT_VIDEO, "cannot open a display");
}

/// The stage's own size where the desktop is small, and three quarters of a large one.
double openingScale() {
    SDL_Rect desktop{};
    if (SDL_GetDisplayUsableBounds(0, &desktop) != 0)
        return 1;
    const double filling = std::min(desktop.w / stageWidth, desktop.h / stageHeight);
    return std::max(std::min(filling, 1.0), filling * 0.75);
}

} // namespace

Window Window::onScreen() {
    auto video = startVideo(visibleDrivers());
    const double scale = openingScale();
    return {std::move(video), static_cast<int>(stageWidth * scale), static_cast<int>(stageHeight * scale),
            SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI};
}

Window Window::offscreen(int width, int height) {
    // With no loop to read SDL's quit event, its handlers would only make the program deaf to Ctrl-C.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    return {startVideo("offscreen"), width, height, SDL_WINDOW_HIDDEN};
}

Window::Window(std::unique_ptr<Subsystem> video, int width, int height, std::uint32_t flags)
    : video_(std::move(video)),
      window_(own(SDL_CreateWindow("Armavox", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height, flags),
                  "cannot open a window")) {}

void Window::setIcon(const Image& icon) const {
    SDL_SetWindowIcon(get(), icon.surface());
}

void Window::show() const {
    SDL_ShowWindow(get());
}

int Window::refreshRate() const {
    constexpr int usualRate = 60;
    SDL_DisplayMode mode{};
    SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(get()), &mode);
    return mode.refresh_rate > 0 ? mode.refresh_rate : usualRate;
}

Rect Window::bounds() const {
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(get(), &width, &height);
    return {0, 0, static_cast<double>(width), static_cast<double>(height)};
}

} // namespace armavox
