#include "shell/selection/WeaponCarousel.h"

#include "shell/selection/WeaponDescription.h"

#include <utility>

namespace armavox {

WeaponCarousel::WeaponCarousel(Clip& screen, ArtLibrary& art, int page)
    : art_(art), picture_(screen["selectionWeaponImgAll"]), description_(screen["selectionDescriptionAll"]) {
    show(page);
}

void WeaponCarousel::turn(int step) {
    const int pages = picture_.frames();
    show((page() - 1 + step + pages) % pages + 1);
}

void WeaponCarousel::show(int page) {
    picture_.showFrame(page);
    description_.showFrame(page);
    showPicture();
    showDescription();
}

void WeaponCarousel::showPicture() {
    if (Clip* last = std::exchange(drawing_, nullptr).get())
        last->remove();
    Clip& drawing = picture_["weaponImg"].add(art_.symbol(weapon().pictureSymbol()));
    // The gun's own hit boxes reach beyond the page's.
    drawing.setInput(false);
    drawing_ = &drawing;
}

void WeaponCarousel::showDescription() {
    const WeaponDescription& text = descriptionOf(weapon().number);
    description_["country"].setText(text.country);
    description_["year"].setText(text.year);
    description_["loadHeading"].setText(text.loadHeading);
    description_["load"].setText(text.load);
    description_["action"].setText(text.action);
    description_["capacity"].setText(text.capacity);
    description_["fact"].setText(text.fact);
}

} // namespace armavox
