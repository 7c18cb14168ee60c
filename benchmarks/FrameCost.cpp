#include "FrameCost.h"

#include "AppWindow.h"
#include "BareWindow.h"

namespace armavox {

FrameCost measureFrameCost(const Scene& scene) {
    AppWindow app;
    BareWindow bare;
    app.driver().run(scene.setUp);
    app.step();
    bare.draw(app.load());

    Load heaviest;
    std::vector<Milliseconds> ownWork, wholeFrames, bareFrames;
    app.simulation().afterEachFrame = [&](Milliseconds update) {
        ownWork.push_back(update + timeOf([&] { app.buildFrame(); }));
        wholeFrames.push_back(ownWork.back() + timeOf([&] { app.paintFrame(); }));
        const Load load = app.load();
        bareFrames.push_back(timeOf([&] { bare.draw(load); }));
        heaviest = std::ranges::max(heaviest, load, {}, &Load::stagesCovered);
    };
    app.driver().run(scene.action);
    return {heaviest, spreadOf(ownWork), spreadOf(wholeFrames), spreadOf(bareFrames)};
}

} // namespace armavox
