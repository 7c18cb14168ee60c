#include "weapons/common/lesson/LessonSequence.h"

namespace armavox {

LessonSequence::LessonSequence(WeaponHost& host, std::vector<Chapter> chapters)
    : Clip("tutorialVisualAll"), host_(host), chapters_(std::move(chapters)) {
    for (const Chapter& chapter : chapters_) {
        const std::unique_ptr<StageGun> gun = chapter.stage.makeGun(host);
        const std::size_t count = chapter.lesson.pagesFor(*gun).size();
        for (std::size_t index = 0; index < count; ++index)
            pages_.push_back({&chapter, index});
    }
    showPage(1);
}

void LessonSequence::turn(int by) {
    if (const int number = pageNumber_ + by; number >= 1 && number <= pageCount())
        showPage(number);
}

void LessonSequence::showPage(int number) {
    const auto [chapter, index] = pages_.at(number - 1);
    auto page = std::make_unique<TutorialVisual>(host_, chapter->stage, chapter->lesson, index);
    if (onShow_)
        onShow_->remove();
    onShow_ = &add(std::move(page));
    pageNumber_ = number;
}

std::optional<std::string> LessonSequence::field(std::string_view name) const {
    if (name == "page")
        return std::to_string(pageNumber_);
    if (name == "pages")
        return std::to_string(pageCount());
    return std::nullopt;
}

} // namespace armavox
