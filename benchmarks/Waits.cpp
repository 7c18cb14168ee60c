#include "Waits.h"

#include "AppWindow.h"
#include "BareWindow.h"
#include "FreshProcess.h"

namespace armavox {
namespace {

constexpr int trials = 5;

struct TimedFrame {
    Milliseconds time;
    Load load;
};

/// `timeBare` is given the load of the frame that `timeApp` came to.
Wait compare(const std::function<TimedFrame()>& timeApp, const std::function<Milliseconds(Load)>& timeBare) {
    std::vector<Milliseconds> app, bare;
    for (int trial = 0; trial < trials; ++trial) {
        const TimedFrame frame = inFreshProcess(timeApp);
        app.push_back(frame.time);
        bare.push_back(inFreshProcess([&] { return timeBare(frame.load); }));
    }
    return {spreadOf(app).median, spreadOf(bare).median};
}

TimedFrame timeAppStart() {
    std::optional<AppWindow> app;
    const Milliseconds time = timeOf([&] {
        app.emplace().simulation().start();
        app->step();
    });
    return {time, app->load()};
}

Milliseconds timeBareStart(Load load) {
    std::optional<BareWindow> bare;
    return timeOf([&] { bare.emplace().draw(load); });
}

TimedFrame timeAppEntry(std::string_view label) {
    AppWindow app;
    app.simulation().start();
    app.step();
    const Milliseconds time = timeOf([&] { app.enter(label); });
    return {time, app.load()};
}

Milliseconds timeBareFrame(Load load) {
    BareWindow bare;
    bare.draw(load);
    return timeOf([&] { bare.draw(load); });
}

} // namespace

Wait measureFirstFrame() {
    return compare(timeAppStart, timeBareStart);
}

Wait measureEntry(std::string_view label) {
    return compare([label] { return timeAppEntry(label); }, timeBareFrame);
}

} // namespace armavox
