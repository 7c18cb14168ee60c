#include "weapons/common/lesson/CueHand.h"

#include <cmath>

namespace armavox {

using lesson::Cue;
using lesson::Side;

namespace {

constexpr double liftFrames = 4;
constexpr double withdrawFrames = 14;
constexpr double rippleFrames = 13;
constexpr double longestWaitInView = 45;

constexpr double hoverScale = 1.09;
constexpr Point hoverOffset{0, 22}; ///< along the finger, towards the wrist
constexpr Point awayOffset{20, 150};
constexpr Point shadowOnGlass{3, 7};
constexpr Point shadowHovering{16, 34};

/// From 0 to 1 as `frame` goes from `first` to `last`.
double progress(double frame, double first, double last) {
    return last <= first ? frame >= last : std::clamp((frame - first) / (last - first), 0.0, 1.0);
}

Point between(Point from, Point to, double share) {
    return from + (to - from) * share;
}

/// The art is a right hand that points up.
Targets stanceOf(Side side) {
    switch (side) {
    case Side::left: return {.rotation = 42, .scaleX = -1};
    case Side::above: return {.rotation = -125};
    case Side::right: break;
    }
    return {.rotation = -38};
}

} // namespace

CueHand::CueHand(ArtLibrary& art, const LessonScene& scene, std::vector<Cue> cues)
    : Clip("cueHand"), scene_(scene), arrow_(add(std::make_unique<CueArrow>(art))), touch_(add(art.symbol("cueTouch"))),
      ripple_(add(art.symbol("cueRipple"))), shadow_(add(art.symbol("cueFingerShadow"))),
      hand_(add(art.symbol("cueFinger"))) {
    std::ranges::sort(cues, {}, &Cue::first);
    for (const Cue& cue : cues)
        strokes_.push_back({.cue = cue, .path = pathOf(cue)});
    hand_.set(stanceOf(cues.front().side));
    shadow_.set(stanceOf(cues.front().side));
}

void CueHand::showAt(double frame) {
    const Stroke* begun = nullptr;
    const Stroke* coming = nullptr;
    for (Stroke& stroke : strokes_) {
        track(stroke, frame);
        if (stroke.cue.first <= frame)
            begun = &stroke;
        else if (!coming)
            coming = &stroke;
    }
    pose(attitudeAt(frame, begun, coming));
    showTouch(frame, begun);
    showArrow(frame, begun, coming);
}

Point CueHand::placeOf(const lesson::Spot& spot) const {
    const Clip& part = scene_[spot.part];
    return scene_.page.stageToLocal(part.localToStage(part.box().at(spot.across, spot.down)));
}

CuePath CueHand::pathOf(const Cue& cue) const {
    const Transform gunToPage = scene_.page.toStage().inverse() * scene_.gun.toStage();
    const Point from = placeOf(cue.spot);
    return {from, cue.goal ? placeOf(*cue.goal) : from + gunToPage(cue.travel) - gunToPage({}), cue.bend};
}

void CueHand::track(Stroke& stroke, double frame) const {
    const Cue& cue = stroke.cue;
    if (frame <= cue.first)
        stroke.path = pathOf(cue);
    if (cue.kind != Cue::Kind::drag)
        stroke.fingertip = stroke.path.at(eased(Ease::sineInOut, progress(frame, cue.first, cue.last)));
    else if (frame < cue.last)
        stroke.fingertip = placeOf(cue.spot);
}

CueHand::Attitude CueHand::attitudeAt(double frame, const Stroke* begun, const Stroke* coming) const {
    const auto touches = [](const Stroke* stroke) { return stroke && stroke->cue.kind != Cue::Kind::point; };
    const double risen = touches(begun) ? progress(frame, begun->cue.last, begun->cue.last + liftFrames) : 1;
    const double landed = touches(coming) ? progress(frame, coming->cue.first - liftFrames, coming->cue.first) : 0;
    const double height = std::min(risen, 1 - landed);

    if (begun && coming && coming->cue.first - begun->cue.last <= longestWaitInView) {
        const double across = eased(Ease::sineInOut, progress(frame, begun->cue.last, coming->cue.first));
        return {between(begun->fingertip, coming->fingertip, across), height};
    }
    if (coming && (!begun || frame >= coming->cue.first - approachFrames)) {
        const double arrived = progress(frame, coming->cue.first - approachFrames, coming->cue.first - liftFrames);
        return {coming->fingertip, height, 1 - eased(Ease::quadOut, arrived)};
    }
    const double leaves = begun->cue.last + liftFrames;
    return {begun->fingertip, height, eased(Ease::quadIn, progress(frame, leaves, leaves + withdrawFrames))};
}

void CueHand::pose(const Attitude& attitude) {
    const double scale = std::lerp(1.0, hoverScale, attitude.height);
    for (Clip* clip : {&hand_, &shadow_}) {
        clip->set({.scaleX = std::copysign(scale, clip->scaleX()), .scaleY = scale, .alpha = 1 - attitude.away});
        clip->setPosition(attitude.fingertip);
        clip->setPosition(clip->pose().transform()(hoverOffset * attitude.height + awayOffset * attitude.away));
    }
    shadow_.setPosition(shadow_.position() + between(shadowOnGlass, shadowHovering, attitude.height));
}

void CueHand::showTouch(double frame, const Stroke* begun) {
    const bool touched = begun && begun->cue.kind != Cue::Kind::point;
    touch_.setVisible(touched);
    ripple_.setVisible(touched);
    if (!touched)
        return;
    touch_.setPosition(begun->fingertip);
    touch_.setAlpha(1 - progress(frame, begun->cue.last, begun->cue.last + liftFrames));

    const double spread = progress(frame, begun->cue.first, begun->cue.first + rippleFrames);
    ripple_.setPosition(begun->path.from);
    ripple_.setScale(std::lerp(0.45, 1.0, eased(Ease::quadOut, spread)));
    ripple_.setAlpha(1 - spread);
}

void CueHand::showArrow(double frame, const Stroke* begun, const Stroke* coming) {
    const bool nextIsNear = coming && frame >= coming->cue.first - approachFrames;
    const bool lookingAhead = !begun || (nextIsNear && frame >= begun->cue.last);
    const Stroke& stroke = lookingAhead ? *coming : *begun;
    const Cue& cue = stroke.cue;
    arrow_.setVisible(cue.hasArrow());
    arrow_.layAlong(stroke.path);
    arrow_.setAlpha(progress(frame, cue.first - approachFrames, cue.first - approachFrames / 2) -
                    progress(frame, cue.last, cue.last + withdrawFrames));
}

} // namespace armavox
