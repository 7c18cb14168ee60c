#include "weapons/common/lesson/Steps.h"

namespace armavox::lesson {
namespace {

constexpr const char* muzzleFlash = "mc_FireBurst";
/// What a revolver throws out at its cylinder gap, in the same shot.
constexpr const char* gapFlash = "mc_GapFlash";

Step with(LessonPart part, std::function<void(Clip&)> change) {
    return {[part = std::move(part), change = std::move(change)](const LessonScene& scene) { change(scene[part]); }};
}

} // namespace

Step all(Steps steps) {
    Duration longest{};
    for (const Step& step : steps)
        longest = std::max(longest, step.lasts);
    const auto runEach = [steps = std::move(steps)](const LessonScene& scene) {
        for (const Step& step : steps)
            step.run(scene);
    };
    return {runEach, longest};
}

Step set(LessonPart part, Targets values) {
    return with(std::move(part), [values](Clip& clip) { clip.set(values); });
}

Step show(LessonPart part) {
    return with(std::move(part), [](Clip& clip) {
        clip.show();
        clip.setAlpha(1);
    });
}

Step hide(LessonPart part) {
    return setVisible(std::move(part), false);
}

Step setVisible(LessonPart part, bool visible) {
    return with(std::move(part), [visible](Clip& clip) { clip.setVisible(visible); });
}

Step setMirrored(LessonPart part, bool mirrored) {
    return with(std::move(part), [mirrored](Clip& clip) { clip.setMirrored(mirrored); });
}

Step removeMask(LessonPart part) {
    return with(std::move(part), [](Clip& clip) { clip.setMask(nullptr); });
}

Step showFrame(LessonPart part, int frame) {
    return with(std::move(part), [frame](Clip& clip) { clip.showFrame(frame); });
}

Step showFrame(LessonPart part, std::string label) {
    return with(std::move(part), [label = std::move(label)](Clip& clip) { clip.showFrame(label); });
}

Step stepFrame(LessonPart part, int by) {
    return with(std::move(part), [by](Clip& clip) { clip.showFrame(clip.frame() + by); });
}

Step playFrom(LessonPart part, std::string label) {
    return with(std::move(part), [label = std::move(label)](Clip& clip) { clip.playFrom(label); });
}

Step light(int number, Lamp state) {
    if (state == Lamp::unchanged)
        return all({});
    const LessonPart lamp = "armavox_warning_01.warningSymbol0" + std::to_string(number);
    return all({show(lamp), showFrame(lamp, static_cast<int>(state))});
}

Step lights(const std::vector<Lamp>& states) {
    Steps each;
    for (int number = 1; const Lamp state : states)
        each.push_back(light(number++, state));
    return all(std::move(each));
}

Step showFlash() {
    const auto atTheGap = [](const LessonScene& scene) {
        if (Clip* gap = scene.gun.find(gapFlash)) {
            gap->show();
            gap->setAlpha(1);
        }
    };
    return all({show(muzzleFlash), {atTheGap}});
}

Step hideFlash() {
    const auto putOut = [](const LessonScene& scene) {
        for (const char* name : {muzzleFlash, gapFlash}) {
            if (Clip* flash = scene.gun.find(name)) { // not every weapon has a muzzle, nor a gap
                flash->hide();
                flash->setAlpha(0);
            }
        }
    };
    return {putOut};
}

Step call(Action operation, Duration lasts) {
    return {[operation = std::move(operation)](const LessonScene&) { operation(); }, lasts};
}

Motion& Motion::delay(Duration wait) {
    delay_ = wait;
    return *this;
}

Motion& Motion::ease(Ease curve) {
    ease_ = curve;
    return *this;
}

Motion& Motion::then(Steps completion) {
    completion_ = all(std::move(completion));
    return *this;
}

Motion::operator Step() const {
    const auto start = [motion = *this](const LessonScene& scene) {
        scene.scope.tween(scene[motion.part_], motion.duration_, motion.to_)
            .delay(motion.delay_)
            .ease(motion.ease_)
            .then([scene, completion = motion.completion_] { completion.run(scene); });
    };
    return {start, delay_ + duration_ + completion_.lasts};
}

} // namespace armavox::lesson
