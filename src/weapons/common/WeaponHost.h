#pragma once

#include "platform/device/Device.h"
#include "platform/display/ArtLibrary.h"
#include "platform/input/HitTest.h"
#include "platform/input/Input.h"
#include "platform/sound/SoundLibrary.h"
#include "platform/store/SettingsStore.h"
#include "platform/time/Random.h"

namespace armavox {

class Runtime;

/// The fingers on the stage, as far as a weapon handles them: it moves its parts with them and hears where they go,
/// but never feeds them.
class StageFingers {
public:
    StageFingers(Input& input, Clip& stage) : input_(input), stage_(stage) {}

    /// The part follows this finger until it lifts or the drag is stopped, as `Input::startDrag` tells.
    void startDrag(Clip& part, TouchId id, DragBounds bounds = {}) { input_.startDrag(part, id, std::move(bounds)); }
    void startDrag(Clip& part, TouchId id, const Rect& bounds) { input_.startDrag(part, id, bounds); }
    void stopDrag(const Clip& part) { input_.stopDrag(part); }
    bool isDragging(const Clip& part) const { return input_.isDragging(part); }

    /// Hears fingers anywhere on the stage, such as the one that lifts after sliding off the part that it held.
    template <class Handler>
    void onStage(Touch kinds, const Scope& owner, Handler handler) {
        stage_.on(kinds, owner, std::move(handler));
    }
    /// What a finger at this point of the stage would touch.
    const Clip& topmostAt(Point stage) const { return targetAt(stage_, stage); }

private:
    Input& input_;
    Clip& stage_;
};

/// What a weapon's stage, gun and lesson reach of the running app: the art and sounds they are made of, time, chance,
/// the device's sensors and keys, and the fingers on the stage. They neither draw, nor step frames, nor feed input.
struct WeaponSurroundings {
    explicit WeaponSurroundings(Runtime& runtime);

    ArtLibrary& art;
    SoundLibrary& sounds;
    Scheduler& scheduler;
    Random& random;
    Device& device;
    StageFingers fingers;
    Signal<KeyEvent&>& keyDown;
    Signal<KeyEvent&>& keyUp;
    /// At the pace of the frame rate, after the frame's tweens and fingers.
    Signal<>& everyFrame;
    /// The app has gone to the background, and its fingers with it.
    Signal<>& deactivated;
    /// Art about to be shown, whose pictures are readied in the background: never drawn. Each change to it is told.
    Clip& upcoming;
    void upcomingChanged() const;

private:
    Runtime& runtime_;
};

/// The camera torch, as stages and guns see it. No call fails.
class WeaponTorch {
public:
    virtual ~WeaponTorch() = default;

    virtual bool cameraFlashIsSupported() const = 0;
    /// Whether the present stage has claimed the camera.
    virtual bool cameraAccessNeeded() const = 0;
    /// Claims the camera for the stage.
    virtual void fl_makeFlashCall() = 0;
    /// Gives it up again.
    virtual void fl_killFlashCall() = 0;

    /// These do nothing unless the camera is claimed.
    virtual void turnOnFlash() = 0;
    virtual void turnOffFlash() = 0;
};

/// All that a weapon knows of the app around it.
class WeaponHost {
public:
    virtual ~WeaponHost() = default;

    virtual WeaponSurroundings& surroundings() = 0;
    virtual SettingsStore& store() = 0;
    virtual WeaponTorch& torch() = 0;

    virtual void bannerVisibilityOn() = 0;
    virtual void bannerVisibilityOff() = 0;
    /// Where the status lights stand until the user moves them: clear of the banner, if the edition has one.
    virtual double defaultYForWarningSymbol() const = 0;

    /// Enters the screen that follows a stage. The stage lives on until its running handler has returned.
    virtual void leaveStage() = 0;
};

} // namespace armavox
