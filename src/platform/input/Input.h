#pragma once

#include "platform/input/Drag.h"

#include <map>

namespace armavox {

/// The device's hardware keys.
enum class Key { back, menu, search };

struct KeyEvent {
    Key key;
    /// A handler sets this to keep the key from later handlers and from the device's own action.
    bool consumed = false;
};

/// The keys that edit a text without typing into it.
enum class EditKey { backspace, erase, left, right, home, end, enter };

/// Turns the device's fingers and keys into events. A finger's target is always the topmost clip under it now; events
/// bubble up to the root, which therefore hears of every finger anywhere on the stage.
class Input {
public:
    /// `afterEachEvent` tidies up once an event has been through all of its handlers.
    Input(Clip& root, Action afterEachEvent) : root_(root), afterEachEvent_(std::move(afterEachEvent)) {}

    // From the device, in stage units

    void press(TouchId id, Point at);
    void move(TouchId id, Point to);
    /// Lifts the finger where it last was.
    void release(TouchId id) { lift(id, true); }
    /// The device has lost its fingers, as on going to the background: all are lifted, and none of them taps.
    void cancelFingers();
    void pressKey(Key key) { deliver(keyDown, key); }
    void releaseKey(Key key) { deliver(keyUp, key); }
    void type(std::string_view text);
    void edit(EditKey key);

    /// Sends `out` to held clips whose input has been switched off.
    void letGoOfUntouchableClips();

    // For the app

    Signal<KeyEvent&> keyDown;
    Signal<KeyEvent&> keyUp;
    Signal<std::string_view> typed;
    Signal<EditKey> edited;

    /// The clip follows this finger until it lifts or the drag is stopped, and moves before any handler hears of the
    /// move. Starting the same drag again keeps its offset; another finger takes the clip over.
    void startDrag(Clip& clip, TouchId id, DragBounds bounds = {});
    void startDrag(Clip& clip, TouchId id, const Rect& bounds);
    void stopDrag(const Clip& clip);
    bool isDragging(const Clip& clip) const;

private:
    /// A target and its ancestors, the target first.
    using Chain = std::vector<WeakRef<Clip>>;

    struct Finger {
        Point at;
        Chain under;
        WeakRef<Clip> pressedOn;
        std::optional<Drag> drag;

        Clip* target() const { return under.empty() ? nullptr : under.front().get(); }
    };

    void lift(TouchId id, bool mayTap);
    void retarget(TouchId id, Finger& finger, Clip* target);
    void deliver(const Signal<KeyEvent&>& signal, Key key);

    Clip& root_;
    Action afterEachEvent_;
    std::map<TouchId, Finger> fingers_;
};

} // namespace armavox
