#include "drive/capture/LessonSheet.h"

#include "drive/Driver.h"
#include "drive/simulation/ClipPath.h"
#include "weapons/common/lesson/LessonSequence.h"

#include <stdexcept>

namespace armavox {
namespace {

constexpr int moments = 4;

int frameOfMoment(const lesson::LessonPage& page, int moment) {
    const int end = page.lastBusyFrame();
    int start = page.cues.empty() ? 1 : end;
    for (const lesson::Cue& cue : page.cues)
        start = std::min(start, cue.first - 2);
    return start + (end - start) * moment / (moments - 1);
}

} // namespace

Image photographLesson(Driver& driver, int first, int last) {
    auto& sequence = dynamic_cast<LessonSequence&>(clipAt(driver.simulation.runtime().root, "tutorialVisualAll"));
    last = std::min(last, sequence.pageCount());
    if (first < sequence.pageNumber() || first > last)
        throw std::out_of_range("the lesson has no page " + std::to_string(first) + " ahead");

    driver.simulation.wait(1s); // the intro
    return driver.photographer.contactSheet((last - first + 1) * moments, moments, [&](int cell) {
        while (sequence.pageNumber() < first + cell / moments)
            driver.run("tap tutorialRightArrow");
        const TutorialVisual& visual = sequence.induvidualMovies();
        const int frame = std::max(1, frameOfMoment(visual.page(), cell % moments));
        while (visual.passFrame() != frame)
            driver.simulation.wait(1us);
    });
}

} // namespace armavox
