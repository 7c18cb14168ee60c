#include "drive/hand/Monkey.h"

#include "drive/hand/Aim.h"
#include "drive/hand/Invariants.h"
#include "drive/simulation/ClipPath.h"
#include "drive/simulation/Simulation.h"
#include "platform/display/DrawList.h"

#include <numeric>

namespace armavox {
namespace {

constexpr double shareOfStrayFingers = 0.15;
constexpr int triesToReachAControl = 12;
constexpr Point bareBench{stageWidth / 2, stageHeight - 1};

void collectListeners(const Clip& parent, std::vector<const Clip*>& listeners) {
    for (const auto& child : parent.children()) {
        if (!child->shown())
            continue;
        if (child->touched.hasListeners())
            listeners.push_back(child.get());
        collectListeners(*child, listeners);
    }
}

} // namespace

Monkey::Monkey(Simulation& simulation, Hand& hand, std::uint64_t seed)
    : simulation_(simulation), hand_(hand), random_(~seed) {}

void Monkey::play(long steps, Pen pen) {
    hand_.liftAll();
    simulation_.enterForeground();
    meddle(steps, std::move(pen));
}

void Monkey::meddle(long steps, Pen pen) {
    pen_ = std::move(pen);
    for (; steps > 0; --steps) {
        doSomething();
        runFrames(between(0, 6));
        returnToPen();
    }
    for (Paw& paw : paws_)
        raise(paw);
    returnToPen();
}

void Monkey::returnToPen() {
    if (!pen_.screen.empty() && simulation_.app().label() != pen_.screen)
        simulation_.deliver([this] { simulation_.app().show(pen_.screen); });
}

void Monkey::doSomething() {
    struct Habit {
        int weight;
        void (Monkey::*deed)();
    };
    static constexpr Habit habits[] = {
        {30, &Monkey::tap},
        {10, &Monkey::hold},
        {16, &Monkey::swipe},
        {12, &Monkey::drag},
        {8, &Monkey::slideOntoControl},
        {12, &Monkey::lift},
        {3, &Monkey::pressKey},
        {2, &Monkey::write},
        {3, &Monkey::jerk},
        {1, &Monkey::leaveAndReturn},
        {1, &Monkey::courtAJam},
        {1, &Monkey::answerForTheAdNetwork},
        {3, &Monkey::pause},
    };
    constexpr int totalWeight =
        std::transform_reduce(std::begin(habits), std::end(habits), 0, std::plus{}, std::mem_fn(&Habit::weight));

    int draw = between(0, totalWeight - 1);
    const Habit* habit = habits;
    while ((draw -= habit->weight) >= 0)
        ++habit;
    (this->*habit->deed)();
}

void Monkey::runFrames(int count) {
    for (; count > 0; --count) {
        simulation_.step();
        for (Paw& paw : paws_)
            advance(paw);
        checkCounts(simulation_);
    }
}

void Monkey::advance(Paw& paw) {
    if (paw.framesLeft == 0)
        return;
    if (paw.velocity != Point{})
        hand_.moveTo(paw.finger, hand_.positionOf(paw.finger) + paw.velocity);
    if (--paw.framesLeft == 0 && paw.liftsAtEnd)
        raise(paw);
}

void Monkey::tap() {
    Paw& paw = land();
    stroke(paw, {}, between(1, 5));
    paw.liftsAtEnd = true;
}

void Monkey::hold() {
    land();
}

void Monkey::swipe() {
    Paw& paw = land();
    const Point offset = pickOffset();
    stroke(paw, offset, between(3, 14));
    paw.liftsAtEnd = true;
}

void Monkey::drag() {
    Paw& paw = holding();
    const Point offset = pickOffset();
    stroke(paw, offset, between(6, 30));
}

void Monkey::slideOntoControl() {
    Paw& paw = holding();
    const Point offset = pickPoint() - hand_.positionOf(paw.finger);
    stroke(paw, offset, between(1, 12));
}

void Monkey::lift() {
    raise(oneOf(paws_));
}

void Monkey::pressKey() {
    static constexpr Key keys[] = {Key::back, Key::menu, Key::search};
    if (pen_.clips.empty())
        simulation_.pressKey(oneOf(keys));
}

void Monkey::write() {
    static constexpr std::string_view texts[] = {"a", " ", "W", "ß", "銃", "\"", "a name far too long for any title"};
    static constexpr EditKey keys[] = {EditKey::backspace, EditKey::erase, EditKey::left, EditKey::right,
                                       EditKey::home,      EditKey::end,   EditKey::enter};
    Input& input = simulation_.runtime().input;
    simulation_.deliver([&] { input.type(oneOf(texts)); });
    simulation_.deliver([&] { input.edit(oneOf(keys)); });
}

void Monkey::jerk() {
    simulation_.jerk();
}

void Monkey::leaveAndReturn() {
    simulation_.enterBackground();
    for (Paw& paw : paws_)
        raise(paw);
    simulation_.enterForeground();
}

void Monkey::courtAJam() {
    simulation_.loadAJam();
}

void Monkey::answerForTheAdNetwork() {
    FakeAdClient& ads = simulation_.device().adClient();
    simulation_.deliver([&] {
        if (ads.banner() == FakeAdClient::Banner::requested)
            between(0, 3) == 0 ? ads.failBanner() : ads.deliverBanner();
        else if (ads.interstitial() == FakeAdClient::Interstitial::requested)
            ads.deliverInterstitial();
    });
    if (ads.interstitial() == FakeAdClient::Interstitial::shown) {
        simulation_.deliver([&] { ads.presentInterstitial(); });
        runFrames(between(0, 30));
        simulation_.deliver([&] { ads.dismissInterstitial(); });
    }
}

/// Long enough for a stroke to end and a magazine to seat, so that the monkey gets beyond the first step of things.
void Monkey::pause() {
    runFrames(between(20, 90));
}

Monkey::Paw& Monkey::land() {
    Paw& paw = oneOf(paws_);
    raise(paw);
    hand_.down(paw.finger, {pickPoint()});
    paw.down = true;
    return paw;
}

Monkey::Paw& Monkey::holding() {
    Paw& paw = oneOf(paws_);
    return paw.down ? paw : land();
}

void Monkey::raise(Paw& paw) {
    if (paw.down)
        hand_.up(paw.finger);
    paw = {paw.finger};
}

void Monkey::stroke(Paw& paw, Point offset, int frames) {
    paw.velocity = offset * (1.0 / frames);
    paw.framesLeft = frames;
}

std::vector<const Clip*> Monkey::controls() {
    Clip& root = simulation_.runtime().root;
    std::vector<const Clip*> listeners;
    for (const std::string& path : pen_.clips)
        collectListeners(clipAt(root, path), listeners);
    if (pen_.clips.empty() && random_.between(0, 1) >= shareOfStrayFingers)
        collectListeners(root, listeners);
    return listeners;
}

Point Monkey::pickPoint() {
    Clip& root = simulation_.runtime().root;
    const std::vector<const Clip*> listeners = controls();

    for (int tries = 0; tries < triesToReachAControl && !listeners.empty(); ++tries) {
        const Clip& control = *oneOf(listeners);
        const Point fractions{random_.between(0, 1), random_.between(0, 1)};
        const Point point = control.localToStage(control.box().at(fractions.x, fractions.y));
        if (reaches(root, control, point))
            return point;
    }
    return pen_.clips.empty() ? Point{random_.between(0, stageWidth), random_.between(0, stageHeight)} : bareBench;
}

/// Mostly near one of the four axes, along which slides, magazines and pages travel.
Point Monkey::pickOffset() {
    const double axis = 90 * between(0, 3);
    const double stray = between(0, 3) == 0 ? 45 : 8;
    const Transform turn = Transform::rotation(axis + random_.between(-stray, stray));
    return turn({random_.between(20, 450), 0});
}

int Monkey::between(int least, int most) {
    return least + static_cast<int>(random_.index(most - least + 1));
}

} // namespace armavox
