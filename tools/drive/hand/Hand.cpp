#include "drive/hand/Hand.h"

#include "drive/hand/Fumble.h"
#include "drive/simulation/Simulation.h"

namespace armavox {
namespace {

constexpr Duration tapLength = 50ms;

} // namespace

void Hand::down(const std::string& finger, const Spot& spot) {
    if (!fingers_.try_emplace(finger, Finger{++lastId_, spot}).second)
        throw Fumble("finger " + finger + " is already down");
    simulation_.deliver([&] { simulation_.runtime().input.press(lastId_, spot.point); });
}

void Hand::up(const std::string& finger) {
    const TouchId id = held(finger).id;
    fingers_.erase(finger);
    simulation_.deliver([&] { simulation_.runtime().input.release(id); });
}

void Hand::tap(const Spot& spot) {
    const std::string finger = "the tapping one";
    down(finger, spot);
    simulation_.wait(tapLength);
    up(finger);
}

void Hand::slideTo(const std::string& finger, const Spot& spot, Duration duration) {
    Finger& sliding = held(finger);
    const Point way = spot.point - sliding.spot.point;
    const long frames = std::max(Simulation::framesIn(duration), 1L);
    for (long left = frames - 1; left >= 0; --left) {
        const Point point = spot.point - way * (static_cast<double>(left) / frames);
        simulation_.step([&] { simulation_.runtime().input.move(sliding.id, point); });
    }
    sliding.spot = spot;
}

void Hand::slideBy(const std::string& finger, Point offset, Duration duration) {
    const Spot& from = held(finger).spot;
    const Clip* clip = from.clip.get();
    const Transform toStage = clip && clip->parent() ? clip->parent()->toStage() : Transform{};
    slideTo(finger, {from.point + (toStage(offset) - toStage({})), from.clip}, duration);
}

void Hand::moveTo(const std::string& finger, Point point) {
    Finger& moving = held(finger);
    moving.spot.point = point;
    simulation_.deliver([&] { simulation_.runtime().input.move(moving.id, point); });
}

void Hand::liftAll() {
    while (!fingers_.empty())
        up(std::string(fingers_.begin()->first));
}

Hand::Finger& Hand::held(const std::string& finger) {
    const auto found = fingers_.find(finger);
    if (found == fingers_.end())
        throw Fumble("finger " + finger + " is not down");
    return found->second;
}

} // namespace armavox
