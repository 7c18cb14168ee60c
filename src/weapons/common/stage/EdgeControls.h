#pragma once

#include "weapons/common/stage/StageDescription.h"

namespace armavox {

/// The buttons at the edge of a stage, and the accessory panel that comes and goes with them. They stand at the side of
/// the user's free hand, and slide away while the menu is open.
class EdgeControls {
public:
    /// `panel` is null on a stage without one.
    EdgeControls(Clip& stage, Clip* panel, WeaponHost& host, const StageKeys& keys, Scope& owner);

    Clip& gear;
    Clip& zoomIn;
    Clip& zoomOut;

    void layOut(bool leftHanded, bool dimmed);
    /// Offers the button that leads to the other level.
    void showZoom(Zoom zoom);
    /// The same, with the button sliding in.
    void slideInZoom(Zoom zoom);
    void slideAway();
    void slideBack();
    /// Shows or hides the panel as it is stored.
    void loadPanelChoice();

private:
    void showPanel(bool shown);
    void slideIn(Clip& button, Duration time);
    void updateVisibility();
    double shownX() const;
    double hiddenX() const;
    double panelShownX() const;
    double panelHiddenX() const;

    Clip& qdGame_;
    Clip* panel_;
    std::vector<Clip*> buttons_;
    SettingsStore& store_;
    std::string panelKey_;
    Scope scope_;
    Scope slidingAway_;
    Zoom zoom_ = Zoom::out;
    bool leftHanded_ = false;
    bool away_ = false;
    bool accMenuActive_ = true;
};

} // namespace armavox
