#include "Waits.h"

#include "AppWindow.h"
#include "BareWindow.h"
#include "FreshProcess.h"

namespace armavox {
namespace {

constexpr int trials = 3;

Wait medianOf(const std::function<Wait()>& measure) {
    std::vector<Milliseconds> app, bare;
    for (int trial = 0; trial < trials; ++trial) {
        const Wait wait = measure();
        app.push_back(wait.app);
        bare.push_back(wait.bare);
    }
    return {spreadOf(app).median, spreadOf(bare).median};
}

struct TimedFrame {
    Milliseconds time;
    Load load;
};

TimedFrame timeAppStart() {
    std::optional<AppWindow> app;
    const Milliseconds time = timeOf([&] {
        app.emplace().simulation().start();
        app->step();
    });
    return {time, app->load()};
}

Milliseconds timeBareStart(const Load& load) {
    std::optional<BareWindow> bare;
    return timeOf([&] { bare.emplace().draw(load); });
}

Wait timeEntry(const Destination& screen) {
    AppWindow app;
    app.approach(screen);
    const Milliseconds time = timeOf([&] { app.enter(screen); });
    const Load load = app.load();
    BareWindow bare;
    bare.draw(load);
    return {time, timeOf([&] { bare.draw(load); })};
}

} // namespace

Wait measureFirstFrame() {
    return medianOf([] {
        const TimedFrame frame = inFreshProcess(timeAppStart);
        return Wait{frame.time, inFreshProcess([&] { return timeBareStart(frame.load); })};
    });
}

Wait measureEntry(const Destination& screen) {
    return medianOf([&] { return inFreshProcess([&] { return timeEntry(screen); }); });
}

} // namespace armavox
