#include "platform/display/DrawList.h"
#include "platform/sdl/FingerEvents.h"
#include "platform/sdl/SdlDevice.h"
#include "platform/sdl/Window.h"
#include "shell/AppRoot.h"
#include "support/ScratchFolder.h"
#include "weapons/common/gun/StageGun.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cmath>

namespace armavox {
namespace {

/// The whole app in a window of the stage's own size, so that pixels are stage units, worked by mouse and keyboard as
/// the window's events bring it: one event a frame.
class Desktop : public testing::Test {
protected:
    static constexpr Duration frame = seconds(1.0 / 60);

    void wait(Duration duration) {
        for (Duration waited{}; waited < duration; waited += frame)
            deliver({});
    }

    void press(Uint8 button, Point at) { deliver(buttonEvent(SDL_MOUSEBUTTONDOWN, button, at)); }
    void release(Uint8 button, Point at) { deliver(buttonEvent(SDL_MOUSEBUTTONUP, button, at)); }
    void click(Uint8 button, Point at) {
        press(button, at);
        wait(50ms);
        release(button, at);
    }

    /// With the button held, in steps of a few pixels, as a hand moves a mouse.
    void drag(Uint8 button, Point from, Point to) {
        press(button, from);
        const int steps = static_cast<int>(std::ceil(std::hypot(to.x - from.x, to.y - from.y) / 4));
        for (int step = 1; step <= steps; ++step) {
            const Point at = from + (to - from) * (static_cast<double>(step) / steps);
            deliver({.motion = {.type = SDL_MOUSEMOTION,
                                .state = SDL_BUTTON(button),
                                .x = static_cast<Sint32>(std::lround(at.x)),
                                .y = static_cast<Sint32>(std::lround(at.y))}});
        }
        release(button, to);
    }

    void launch(std::string_view label) {
        while (app_.label() != "home")
            wait(frame);
        app_.show(label);
        wait(1500ms);
    }

    StageGun& gun() { return dynamic_cast<StageGun&>(*runtime_.root.find("stage_Garand")); }
    /// The middle of a part's box.
    Point middleOf(std::string_view path) {
        const Clip& part = gun()[path];
        const Rect box = part.box();
        return part.localToStage({box.x + box.width / 2, box.y + box.height / 2});
    }

    Runtime& runtime() { return runtime_; }

private:
    static SDL_Event buttonEvent(SDL_EventType type, Uint8 button, Point at) {
        return {.button = {.type = type,
                           .button = button,
                           .x = static_cast<Sint32>(std::lround(at.x)),
                           .y = static_cast<Sint32>(std::lround(at.y))}};
    }

    void deliver(const SDL_Event& event) {
        runtime_.beginFrame(frame);
        fingers_.handle(event);
        runtime_.endFrame();
    }

    ScratchFolder scratch_;
    Window window_ = Window::offscreen(static_cast<int>(stageWidth), static_cast<int>(stageHeight));
    SdlDevice device_{scratch_.path(), scratch_.path()};
    Runtime runtime_{device_, ARMAVOX_DATA_DIR, 1};
    FingerEvents fingers_{window_, device_, runtime_.input};
    AppRoot app_{runtime_};
};

TEST_F(Desktop, TheRightButtonHoldsTheGarandsRodBackWhileTheLeftOneTapsItsLatch) {
    launch("weapon05");
    const Point knob = middleOf("mc_ChargingHandle.hook");
    const Point drawnBack = knob - Point{stageWidth / 8, 0};
    drag(SDL_BUTTON_LEFT, knob, drawnBack); // the empty rifle holds its rod open and offers a clip
    wait(1100ms);
    const Point clip = middleOf("mc_Magazine_All");
    drag(SDL_BUTTON_LEFT, clip, clip + Point{0, 40});
    wait(1s);
    click(SDL_BUTTON_LEFT, middleOf("mc_ChargingHandle.hook")); // the rod runs home with the first round
    wait(500ms);
    ASSERT_EQ(gun().bulletCount(), 8);

    drag(SDL_BUTTON_RIGHT, knob, drawnBack);
    wait(400ms);
    click(SDL_BUTTON_LEFT, middleOf("mc_hitbox_Reload"));
    EXPECT_EQ(gun().bulletCount(), 0);
    EXPECT_FALSE(gun().magazineInGun());
    EXPECT_NE(gun().find("garand_ClipAll"), nullptr); // thrown out, with the seven rounds left in it
    const double heldAt = gun()["mc_ChargingHandle"].x();
    wait(500ms);
    EXPECT_EQ(gun()["mc_ChargingHandle"].x(), heldAt);
    click(SDL_BUTTON_RIGHT, drawnBack); // lifts the finger that held it
    wait(500ms);
    EXPECT_TRUE(gun().boltReleaseEngaged());
}

} // namespace
} // namespace armavox
