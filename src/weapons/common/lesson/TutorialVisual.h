#pragma once

#include "weapons/common/lesson/CueHand.h"
#include "weapons/common/lesson/CuePhone.h"
#include "weapons/common/lesson/Lesson.h"
#include "weapons/common/stage/StageDescription.h"

namespace armavox {

/// One page on show: an inert gun and its status lights, which the page's table moves in an endless loop.
class TutorialVisual final : public Clip, public Inspectable {
public:
    /// The page at `index` of the lesson, on a new gun of that stage.
    TutorialVisual(WeaponHost& host, const StageDescription& stage, const Lesson& lesson, std::size_t index);

    const lesson::LessonPage& page() const { return page_; }
    int passFrame() const { return 1 + halfFrames_ / 2; }
    /// The length of a pass: the last motion is followed by a rest.
    int passFrames() const { return passFrames_; }

    /// No further step runs. Tweens that have begun run to their end.
    void freeze() { clock_.clear(); }

    std::optional<std::string> field(std::string_view name) const override;

private:
    StageGun& addInertGun(WeaponHost& host, GunMaker makeGun);
    void addLights(const std::vector<Light>& lights);
    void addProps();
    void addPhone(const std::vector<lesson::Cue>& jerks);
    void addHands();

    void advance();
    void runFrame();
    void showCues();

    ArtLibrary& art_;
    Scope clock_;
    Scope pass_;
    Clip& window_;
    StageGun& gun_;
    LessonScene scene_;
    lesson::LessonPage page_;
    int passFrames_;
    int halfFrames_ = 0; ///< since the pass began
    std::vector<CueHand*> hands_;
    CuePhone* phone_ = nullptr;
};

} // namespace armavox
