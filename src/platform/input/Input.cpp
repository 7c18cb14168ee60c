#include "platform/input/Input.h"

#include "platform/input/HitTest.h"

#include <algorithm>
#include <utility>

namespace armavox {
namespace {

using Chain = std::vector<WeakRef<Clip>>;

Chain chainOf(Clip* target) {
    Chain chain;
    for (Clip* clip = target; clip; clip = clip->parent())
        chain.emplace_back(clip);
    return chain;
}

/// The clips of `chain` that are not in `other`.
Chain without(Chain chain, const Chain& other) {
    std::erase_if(chain, [&](const WeakRef<Clip>& link) {
        return std::ranges::find(other, link.get(), &WeakRef<Clip>::get) != other.end();
    });
    return chain;
}

void send(const Chain& listeners, TouchEvent event) {
    for (const WeakRef<Clip>& link : listeners) {
        if (Clip* clip = link.get()) {
            event.local = clip->stageToLocal(event.stage);
            clip->touched(event);
        }
    }
}

} // namespace

void Input::press(TouchId id, Point at) {
    lift(id, false); // in case the device lost its last release
    Finger& finger = fingers_[id] = Finger{.at = at};
    retarget(id, finger, &targetAt(root_, at));
    finger.pressedOn = finger.target();
    send(finger.under, {Touch::begin, id, at, {}, finger.target()});
    afterEachEvent_();
}

void Input::move(TouchId id, Point to) {
    const auto found = fingers_.find(id);
    if (found == fingers_.end())
        return;
    Finger& finger = found->second;
    finger.at = to;
    if (finger.drag)
        finger.drag->follow(to);
    retarget(id, finger, &targetAt(root_, to));
    send(finger.under, {Touch::move, id, to, {}, finger.target()});
    afterEachEvent_();
}

void Input::lift(TouchId id, bool mayTap) {
    const auto found = fingers_.find(id);
    if (found == fingers_.end())
        return;
    Finger& finger = found->second;
    retarget(id, finger, &targetAt(root_, finger.at));
    send(finger.under, {Touch::end, id, finger.at, {}, finger.target()});
    if (mayTap && finger.target() == finger.pressedOn.get())
        send(finger.under, {Touch::tap, id, finger.at, {}, finger.target()});
    fingers_.erase(found);
    afterEachEvent_();
}

void Input::cancelFingers() {
    while (!fingers_.empty())
        lift(fingers_.begin()->first, false);
}

void Input::letGoOfUntouchableClips() {
    for (auto& [id, finger] : fingers_) {
        if (finger.target() && !canBeTouched(*finger.target())) {
            retarget(id, finger, nullptr);
            afterEachEvent_();
        }
    }
}

void Input::retarget(TouchId id, Finger& finger, Clip* target) {
    Clip* previous = finger.target();
    if (target == previous)
        return;
    const Chain left = std::exchange(finger.under, chainOf(target));
    if (previous)
        send(left, {Touch::out, id, finger.at, {}, previous});
    send(without(left, finger.under), {Touch::rollOut, id, finger.at, {}, previous});

    Chain entered = without(finger.under, left);
    std::ranges::reverse(entered);
    send(entered, {Touch::rollOver, id, finger.at, {}, target});
    send(finger.under, {Touch::over, id, finger.at, {}, target});
}

void Input::deliver(const Signal<KeyEvent&>& signal, Key key) {
    KeyEvent event{key};
    signal.emitWhile([&] { return !event.consumed; }, event);
    afterEachEvent_();
}

void Input::type(std::string_view text) {
    typed(text);
    afterEachEvent_();
}

void Input::edit(EditKey key) {
    edited(key);
    afterEachEvent_();
}

void Input::startDrag(Clip& clip, TouchId id, DragBounds bounds) {
    const auto found = fingers_.find(id);
    if (found == fingers_.end())
        return;
    Finger& finger = found->second;
    if (finger.drag && finger.drag->clip() == &clip) {
        finger.drag->setBounds(std::move(bounds));
        return;
    }
    stopDrag(clip);
    finger.drag.emplace(clip, finger.at, std::move(bounds));
}

void Input::startDrag(Clip& clip, TouchId id, const Rect& bounds) {
    startDrag(clip, id, [bounds] { return bounds; });
}

void Input::stopDrag(const Clip& clip) {
    for (auto& [id, finger] : fingers_) {
        if (finger.drag && finger.drag->clip() == &clip)
            finger.drag.reset();
    }
}

bool Input::isDragging(const Clip& clip) const {
    return std::ranges::any_of(
        fingers_, [&](const auto& entry) { return entry.second.drag && entry.second.drag->clip() == &clip; });
}

} // namespace armavox
