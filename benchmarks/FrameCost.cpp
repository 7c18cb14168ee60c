#include "FrameCost.h"

#include "AppWindow.h"
#include "BareWindow.h"

namespace armavox {
namespace {

/// Every frame of the app is timed, but the bare window repeats only so many. Odd, so as not to keep step with a burst.
constexpr std::size_t framesPerBareFrame = 7;

} // namespace

FrameCost measureFrameCost(const Scene& scene) {
    AppWindow app;
    BareWindow bare;
    app.driver().run(scene.setUp);
    app.step(); // The first frame belongs to the entry.
    bare.draw(app.load());

    FrameCost cost;
    Milliseconds appTotal{}, bareTotal{};
    std::vector<Milliseconds> ownWork, withRenderer, wholeFrames, bareFrames;
    app.simulation().afterEachFrame = [&](Milliseconds update) {
        ownWork.push_back(update + timeOf([&] { app.buildFrame(); }));
        withRenderer.push_back(ownWork.back() + timeOf([&] { app.queueFrame(); }));
        wholeFrames.push_back(withRenderer.back() + timeOf([&] { app.finishFrame(); }));
        if (wholeFrames.size() % framesPerBareFrame != 0)
            return;
        const Load load = app.load();
        bareFrames.push_back(timeOf([&] { bare.draw(load); }));
        appTotal += wholeFrames.back();
        bareTotal += bareFrames.back();
        cost.quads = std::max(cost.quads, load.quads);
        cost.stagesCovered = std::max(cost.stagesCovered, load.stagesCovered);
    };
    app.driver().run(scene.action);
    cost.frames = static_cast<int>(wholeFrames.size());
    cost.ownWork = spreadOf(ownWork);
    cost.withRenderer = spreadOf(withRenderer);
    cost.wholeFrame = spreadOf(wholeFrames);
    cost.bare = spreadOf(bareFrames);
    cost.ratio = appTotal / bareTotal;
    return cost;
}

} // namespace armavox
