#include "widgets/Choices.h"

namespace armavox {
namespace {

constexpr Orientation orientations[]{Orientation::rotatedRight, Orientation::rotatedLeft, Orientation::upsideDown,
                                     Orientation::deviceDefault};

} // namespace

void showTicked(Clip& choice, bool ticked) {
    choice.showFrame(ticked ? 2 : 1);
}

OrientationRadios::OrientationRadios(Clip& page, Scope& owner) : page_(page) {
    for (const Orientation orientation : orientations)
        radioFor(orientation).on(Touch::begin, owner, [this, orientation] { pressed(orientation); });
}

void OrientationRadios::show(std::optional<Orientation> chosen) const {
    for (const Orientation orientation : orientations)
        showTicked(radioFor(orientation), orientation == chosen);
}

Clip& OrientationRadios::radioFor(Orientation orientation) const {
    return page_["settings_btn_rotation_0" + std::to_string(static_cast<int>(orientation))];
}

} // namespace armavox
