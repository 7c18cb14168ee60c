#pragma once

#include "platform/display/Clip.h"
#include "platform/display/Orientation.h"

namespace armavox {

/// For a check box or a radio button.
void showTicked(Clip& choice, bool ticked);

/// The four radio buttons with which a page of a settings menu turns the screen.
class OrientationRadios {
public:
    OrientationRadios(Clip& page, Scope& owner);

    /// Ticks that one alone.
    void show(std::optional<Orientation> chosen) const;

    Signal<Orientation> pressed;

private:
    Clip& radioFor(Orientation orientation) const;

    Clip& page_;
};

} // namespace armavox
