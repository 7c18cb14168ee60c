#include "weapons/common/lesson/LessonPage.h"

#include <cmath>

namespace armavox::lesson {

LessonPage LessonPage::with(const Table& moreRows) const {
    LessonPage page = *this;
    page.table.insert(page.table.end(), moreRows.begin(), moreRows.end());
    return page;
}

LessonPage LessonPage::showing(Rect region) const {
    LessonPage page = *this;
    page.view = region;
    return page;
}

LessonPage LessonPage::saying(std::string otherText) const {
    LessonPage page = *this;
    page.text = std::move(otherText);
    return page;
}

int LessonPage::lastBusyFrame() const {
    int last = 1;
    for (const Row& row : table) {
        const double framesMoving = std::ceil(inSeconds(all(row.steps).lasts) * framesPerSecond);
        last = std::max(last, row.frames.last + static_cast<int>(framesMoving));
    }
    for (const Cue& cue : cues)
        last = std::max(last, cue.last);
    return last;
}

} // namespace armavox::lesson
