#include "weapons/common/lesson/TutorialVisual.h"

namespace armavox {

using lesson::Cue;

namespace {

/// Long enough to see the result, and for a hand to withdraw and come in again.
constexpr int restFrames = 40;
/// Cues move twice a frame, to keep up with the tweens that they follow.
constexpr Duration halfFrame = seconds(0.5 / lesson::framesPerSecond);
constexpr double unlitAlpha = 0.22;

std::vector<Cue> cuesWhere(std::vector<Cue> cues, const std::predicate<Cue> auto& wanted) {
    std::erase_if(cues, std::not_fn(wanted));
    return cues;
}

bool isJerk(const Cue& cue) {
    return cue.kind == Cue::Kind::jerk;
}

} // namespace

TutorialVisual::TutorialVisual(WeaponHost& host, const StageDescription& stage, const Lesson& lesson, std::size_t index)
    : Clip(host.surroundings().art.symbol("lessonPage")), art_(host.surroundings().art),
      clock_(host.surroundings().scheduler), pass_(host.surroundings().scheduler),
      window_(*(*this)["gunRoom"].parent()), gun_(addInertGun(host, stage.makeGun)), scene_{*this, gun_, pass_},
      page_(lesson.pagesFor(gun_).at(index)), passFrames_(page_.lastBusyFrame() + restFrames) {
    setName("induvidualMovies");
    gun_.setName(std::string(lesson.gunName));
    setInput(false);
    addLights(stage.lights);
    addProps();

    const Rect atRest = lesson::whole(gun_);
    lesson::hideFlash().run(scene_);
    runFrame();
    const std::vector<Cue> jerks = cuesWhere(page_.cues, isJerk);
    lesson::fit(*gun_.parent(), page_.view.value_or(lesson::joined(atRest, lesson::whole(gun_))),
                window_[jerks.empty() ? "gunRoom" : "gunRoomBesidePhone"].box());

    addPhone(jerks);
    addHands();
    showCues();
    clock_.every(halfFrame, [this] { advance(); });
}

StageGun& TutorialVisual::addInertGun(WeaponHost& host, GunMaker makeGun) {
    // The holder takes the framing, so that to the steps the gun stands at its origin, unscaled.
    Clip& holder = window_.add(std::make_unique<Clip>());
    StageGun& gun = holder.add(makeGun(host));
    gun.setInput(false);
    gun.killAllEventMonitors();
    return gun;
}

void TutorialVisual::addLights(const std::vector<Light>& lights) {
    Clip& strip = (*this)["armavox_warning_01"];
    const StatusLights linedUp(strip, art_, lights);
    for (const auto& light : strip.children())
        light->setAlpha(unlitAlpha);
}

void TutorialVisual::addProps() {
    if (!page_.props.empty())
        window_.add(art_.symbol(page_.props)).setName({});
}

void TutorialVisual::addPhone(const std::vector<Cue>& jerks) {
    if (jerks.empty())
        return;
    const Symbol& picture = art_.symbol(gun_.symbol().name + "_Picture");
    phone_ = &window_.add(std::make_unique<CuePhone>(art_, picture, jerks));
    phone_->setPosition(window_["phonePlace"].position());
}

void TutorialVisual::addHands() {
    using enum lesson::Side;
    for (const lesson::Side side : {left, above, right}) {
        auto cues = cuesWhere(page_.cues, [side](const Cue& cue) { return cue.side == side && !isJerk(cue); });
        if (!cues.empty())
            hands_.push_back(&window_.add(std::make_unique<CueHand>(art_, scene_, std::move(cues))));
    }
}

void TutorialVisual::advance() {
    halfFrames_ = (halfFrames_ + 1) % (2 * passFrames_);
    if (halfFrames_ % 2 == 0)
        runFrame();
    showCues();
}

void TutorialVisual::runFrame() {
    if (passFrame() == 1 && !page_.flashStaysShown)
        lesson::hideFlash().run(scene_);
    for (const lesson::Row& row : page_.table) {
        if (!row.frames.include(passFrame()))
            continue;
        for (const lesson::Step& step : row.steps)
            step.run(scene_);
    }
}

void TutorialVisual::showCues() {
    // A gesture on the first frames has its approach at the end of the pass before.
    double frame = 1 + halfFrames_ / 2.0;
    if (frame > passFrames_ - CueHand::approachFrames)
        frame -= passFrames_;
    for (CueHand* hand : hands_)
        hand->showAt(frame);
    if (phone_)
        phone_->showAt(frame);
}

std::optional<std::string> TutorialVisual::field(std::string_view name) const {
    if (name == "passFrame")
        return std::to_string(passFrame());
    if (name == "passFrames")
        return std::to_string(passFrames_);
    return std::nullopt;
}

} // namespace armavox
