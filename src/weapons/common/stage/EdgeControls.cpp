#include "weapons/common/stage/EdgeControls.h"

#include "platform/display/DrawList.h"
#include "widgets/EdgePositions.h"

namespace armavox {
namespace {

constexpr double dimGearTransparency = 0.2;
constexpr Duration menuSlide = 500ms;
constexpr Duration buttonSlide = 300ms;

constexpr int panelHidden = 1;
constexpr int panelShown = 2;

// The x of the accessory panel beside the edge buttons, on the side of the free hand.
constexpr double panelRightHanded = 742;
constexpr double panelLeftHanded = 282;

/// A panel may be drawn to one side of its origin, to keep clear of its gun.
double sideways(const Clip& panel) {
    return panel["acc_Bkgd"].x();
}

/// Follows the mirrored gun, and stays readable.
void changeSides(Clip& panel) {
    const double step = -2 * sideways(panel);
    for (const auto& part : panel.children())
        part->setX(part->x() + step);
}

} // namespace

EdgeControls::EdgeControls(Clip& stage, Clip* panel, WeaponHost& host, const StageKeys& keys, Scope& owner)
    : gear(stage["gear_Settings"]), zoomIn(stage["zoomIn"]), zoomOut(stage["zoomOut"]), qdGame_(stage["qdGame"]),
      panel_(panel), buttons_{&gear, &zoomIn, &zoomOut, &qdGame_}, store_(host.store()),
      panelKey_(keys.key("accMenuActive")), scope_(owner.inner()), slidingAway_(owner.inner()) {
    if (!panel_)
        return;
    (*panel_)["acc_Btn_Equip"].on(Touch::tap, scope_, [this] { showPanel(false); });
    qdGame_.on(Touch::begin, scope_, [this] {
        showPanel(!accMenuActive_);
        slideIn(qdGame_, buttonSlide);
    });
}

void EdgeControls::layOut(bool leftHanded, bool dimmed) {
    if (panel_ && leftHanded != leftHanded_)
        changeSides(*panel_);
    leftHanded_ = leftHanded;
    for (Clip* button : buttons_) {
        button->setMirrored(leftHanded);
        button->set({.x = shownX(), .alpha = dimmed ? dimGearTransparency : 1});
    }
    if (panel_)
        panel_->setX(panelShownX());
}

void EdgeControls::showZoom(Zoom zoom) {
    zoom_ = zoom;
    updateVisibility();
}

void EdgeControls::slideInZoom(Zoom zoom) {
    showZoom(zoom);
    slideIn(zoom == Zoom::in ? zoomOut : zoomIn, buttonSlide);
}

void EdgeControls::slideAway() {
    for (Clip* button : buttons_)
        scope_.tween(*button, menuSlide, {.x = hiddenX()});
    if (panel_)
        scope_.tween(*panel_, menuSlide, {.x = panelHiddenX()});
    slidingAway_.after(menuSlide, [this] {
        away_ = true;
        updateVisibility();
    });
}

void EdgeControls::slideBack() {
    slidingAway_.clear();
    away_ = false;
    updateVisibility();
    for (Clip* button : buttons_)
        slideIn(*button, menuSlide);
    if (panel_) {
        panel_->setX(panelHiddenX());
        scope_.tween(*panel_, menuSlide, {.x = panelShownX()});
    }
}

void EdgeControls::loadPanelChoice() {
    if (panel_)
        showPanel(store_.readInt(panelKey_, panelShown) != panelHidden);
}

void EdgeControls::showPanel(bool shown) {
    accMenuActive_ = shown;
    updateVisibility();
    store_.write(panelKey_, shown ? panelShown : panelHidden);
    store_.flush();
}

void EdgeControls::slideIn(Clip& button, Duration time) {
    button.setX(hiddenX());
    scope_.tween(button, time, {.x = shownX()});
}

void EdgeControls::updateVisibility() {
    gear.setVisible(!away_);
    zoomIn.setVisible(!away_ && zoom_ == Zoom::out);
    zoomOut.setVisible(!away_ && zoom_ == Zoom::in);
    qdGame_.setVisible(!away_ && panel_);
    if (panel_)
        panel_->setVisible(!away_ && accMenuActive_);
}

double EdgeControls::shownX() const {
    return leftHanded_ ? visibleLeft : visibleRight;
}

double EdgeControls::hiddenX() const {
    return leftHanded_ ? hiddenLeft : hiddenRight;
}

double EdgeControls::panelShownX() const {
    return leftHanded_ ? panelLeftHanded : panelRightHanded;
}

double EdgeControls::panelHiddenX() const {
    return (leftHanded_ ? -panel_->width() : stageWidth + panel_->width()) - sideways(*panel_);
}

} // namespace armavox
