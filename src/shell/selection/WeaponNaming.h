#pragma once

#include "shell/selection/LineEditor.h"
#include "shell/selection/WeaponCarousel.h"
#include "shell/selection/WeaponNames.h"

namespace armavox {

/// The length of the selection screen's tween-out, and of the closing after Save or Cancel.
inline constexpr Duration closeSpeedSelection = 300ms;

/// The title over the carousel, and its renaming: a press on it blacks out the rest until Save or Cancel.
class WeaponNaming {
public:
    /// Make it before the intro moves the controls from their places.
    WeaponNaming(Runtime& runtime, SettingsStore& store, Clip& screen, const WeaponCarousel& carousel, Scope& owner);

    /// Shows the name of the weapon on the carousel's page.
    void updateTextBox();
    /// From a press on the title until the blackout has faded.
    bool userInteractingWithGunName() const { return blackOut_.visible(); }
    /// Drops what is typed but not saved, stores the names, and takes no more presses.
    void leave();

private:
    struct Button {
        Clip& clip;
        double visibleX = clip.x();
    };

    void open();
    void save();
    void cancel();
    void close();
    void slideEdgeControls(Duration duration, double leftX, double rightX);

    Runtime& runtime_;
    Clip& screen_;
    const WeaponCarousel& carousel_;
    WeaponNames names_;
    Clip& title_;
    Clip& blackOut_;
    Clip& stripe_;
    double yellowStripeInitialY_;
    std::array<Button, 2> buttons_;
    Scope scope_;
    Scope presses_;
    std::optional<LineEditor> editor_;
};

} // namespace armavox
