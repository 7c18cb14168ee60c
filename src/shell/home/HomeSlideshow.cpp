#include "shell/home/HomeSlideshow.h"

#include "shell/home/OffStage.h"
#include "shell/home/WeaponRack.h"

namespace armavox {
namespace {

constexpr int startPictures = 3;
constexpr double turnAlpha = 0.5;
constexpr Duration panDuration = 6s;
constexpr Duration crossFade = 1s;

} // namespace

HomeSlideshow::HomeSlideshow(Runtime& runtime, Clip& show, Scope& owner)
    : art_(runtime.art), show_(show), slides_{&show["homeScreenSlideShow01"], &show["homeScreenSlideShow02"]},
      slideInitialX_(slide(0).x()), slideEndX_(slideInitialX_ - (slide(0).width() - stageWidth)),
      scope_(owner.inner()) {
    const int picture = 1 + static_cast<int>(runtime.random.index(startPictures));
    for (Clip* slide : slides_) {
        slide->showFrame(picture);
        // Alpha applies part by part: in a half-faded weapon the barrel would show through the slide.
        (*slide)["rack"].setAlpha(1 / turnAlpha);
    }
    hangPicture(0);
    scope_.tweenFrom(show, 1s, {.alpha = 0});
    pan(0);
}

void HomeSlideshow::leave() {
    scope_.tween(show_, closeAnimationSpeed, {.alpha = 0}).then([this] { scope_.clear(); });
}

/// The pictures of the first slide go through the first half of the catalogue, those of the second through the rest.
void HomeSlideshow::hangPicture(int which) {
    const int pictures = slide(which).frames();
    const double start = (which * pictures + slide(which).frame() - 1) / (2.0 * pictures);
    fillRack(slide(which)["rack"], slide(which).width(), start, art_);
}

void HomeSlideshow::pan(int which) {
    scope_.tween(slide(which), panDuration, {.x = slideEndX_}).ease(Ease::linear);
    scope_.after(panDuration - crossFade, [this, which] { handOver(which, 1 - which); });
}

void HomeSlideshow::handOver(int from, int to) {
    Clip& outgoing = slide(from);
    scope_.tween(outgoing, crossFade, {.x = slideEndX_, .alpha = 0}).ease(Ease::linear).then([this, &outgoing] {
        nextPicture(outgoing);
    });

    Clip& incoming = slide(to);
    hangPicture(to);
    incoming.setIndex(0);
    incoming.show();
    incoming.set({.x = slideInitialX_, .alpha = 0});
    scope_.tween(incoming, crossFade, {.x = slideEndX_ / 7, .alpha = turnAlpha}).ease(Ease::linear);
    scope_.after(crossFade, [this, to] { pan(to); });
}

void HomeSlideshow::nextPicture(Clip& slide) {
    slide.hide();
    emptyRack(slide["rack"]);
    if (slide.label() == "last")
        slide.showFrame("first");
    else
        slide.nextFrame();
}

} // namespace armavox
