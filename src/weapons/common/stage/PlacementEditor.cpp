#include "weapons/common/stage/PlacementEditor.h"

#include "platform/input/HitTest.h"

namespace armavox {

PlacementEditor::PlacementEditor(StageGun& gun, Clip& lights, Clip& menu, const StageReach& reach, Scope& owner)
    : gun_(gun), lights_(lights), reach_(reach), scope_(owner.inner()), editing_(owner.inner()),
      scaleTimer_(scope_, 50ms, [this] { rescale(scaleStep_); }) {
    lights_.setInput(false);
    wireScaleButton(menu["settings_tab_Options_01.settings_btn_ScaleUp"], 1.01);
    wireScaleButton(menu["settings_tab_Options_01.settings_btn_ScaleDown"], 0.99);
}

void PlacementEditor::begin(Zoom zoom) {
    zoom_ = zoom;
    gun_.setChildrenTakeInput(false);
    lights_.bringToFront();
    lights_.setAlpha(0.5);
    lights_.setTakesInput(true);
    StageFingers& fingers = gun_.surroundings.fingers;
    lights_.on(Touch::begin, editing_, [this, &fingers](const TouchEvent& touch) {
        fingers.startDrag(lights_, touch.id, [this] { return reach_.lightsRange(); });
    });
    fingers.onStage(Touch::begin, editing_, [this, &fingers](const TouchEvent& touch) {
        if (holdsGun(touch))
            fingers.startDrag(gun_, touch.id, [this] { return gunRange(); });
    });
}

/// Much of a gun's drawing lets fingers through, so that only its controls take them. With those out of use, the gun
/// is held wherever it shows, unless something above it has taken the finger.
bool PlacementEditor::holdsGun(const TouchEvent& touch) const {
    const Clip& target = *touch.target;
    return isWithin(target, gun_) || (isWithin(gun_, target) && paintsAt(gun_, touch.stage));
}

Rect PlacementEditor::gunRange() const {
    return reach_.gunRange(zoom_, gun_.scaleX(), gun_.scaleY()).value_or(Rect{gun_.x(), gun_.y()});
}

/// The gun grows about its origin, and moves as much as it takes to keep its controls within reach. It grows no more
/// once they would spread too far apart for that.
void PlacementEditor::rescale(double factor) {
    const double scaleX = gun_.scaleX() * factor;
    const double scaleY = gun_.scaleY() * factor;
    const auto range = reach_.gunRange(zoom_, scaleX, scaleY);
    if (!range)
        return;
    const Point at = range->clamp(gun_.position());
    gun_.set({.x = at.x, .y = at.y, .scaleX = scaleX, .scaleY = scaleY});
}

void PlacementEditor::end() {
    editing_.clear();
    scaleTimer_.stop();
    gun_.surroundings.fingers.stopDrag(gun_);
    gun_.surroundings.fingers.stopDrag(lights_);
    gun_.setChildrenTakeInput(true);
    lights_.placeAbove(gun_);
    lights_.setAlpha(1);
    lights_.setTakesInput(false);
}

void PlacementEditor::wireScaleButton(Clip& button, double factor) {
    button.on(Touch::begin, scope_, [this, factor] {
        scaleStep_ = factor;
        scaleTimer_.start();
    });
    button.on(Touch::end | Touch::out, scope_, [this] { scaleTimer_.stop(); });
}

} // namespace armavox
