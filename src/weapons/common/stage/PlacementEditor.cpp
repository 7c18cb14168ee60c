#include "weapons/common/stage/PlacementEditor.h"

namespace armavox {

PlacementEditor::PlacementEditor(StageGun& gun, Clip& lights, Clip& menu, Scope& owner)
    : gun_(gun), lights_(lights), scope_(owner.inner()), editing_(owner.inner()), scaleTimer_(scope_, 50ms, [this] {
          gun_.set({.scaleX = gun_.scaleX() * scaleStep_, .scaleY = gun_.scaleY() * scaleStep_});
      }) {
    lights_.setInput(false);
    wireScaleButton(menu["settings_tab_Options_01.settings_btn_ScaleUp"], 1.01);
    wireScaleButton(menu["settings_tab_Options_01.settings_btn_ScaleDown"], 0.99);
}

void PlacementEditor::begin() {
    gun_.setChildrenTakeInput(false);
    lights_.bringToFront();
    lights_.setAlpha(0.5);
    lights_.setTakesInput(true);
    for (Clip* clip : {static_cast<Clip*>(&gun_), &lights_})
        clip->on(Touch::begin, editing_,
                 [&input = gun_.runtime.input, clip](const TouchEvent& touch) { input.startDrag(*clip, touch.id); });
}

void PlacementEditor::end() {
    editing_.clear();
    scaleTimer_.stop();
    gun_.runtime.input.stopDrag(gun_);
    gun_.runtime.input.stopDrag(lights_);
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
