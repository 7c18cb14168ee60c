#pragma once

#include "drive/hand/Hand.h"
#include "platform/time/Random.h"

#include <array>

namespace armavox {

/// Does at random whatever a hand can do. Most of its fingers go to clips that listen for them, since a finger dropped
/// anywhere would seldom find a safety catch. It has dice of its own, so it leaves the app's draws alone.
class Monkey {
public:
    Monkey(Simulation& simulation, Hand& hand, std::uint64_t seed);

    /// Keeps it from wandering off.
    struct Pen {
        std::string screen;             ///< if not empty, entered again whenever the monkey has left it
        std::vector<std::string> clips; ///< if not empty, fingers land only on these, and no key is pressed
    };

    /// A step is one deed and the few frames after it. It ends in the foreground, with all fingers up.
    /// Throws if a count goes out of bounds on the way.
    void play(long steps, Pen pen = {});
    /// The same, beside whatever fingers are down already, which stay down.
    void meddle(long steps, Pen pen);

private:
    /// A finger that is down, and the stroke that it is making.
    struct Paw {
        std::string finger;
        bool down = false;
        Point velocity; ///< in stage units a frame
        int framesLeft = 0;
        bool liftsAtEnd = false;
    };

    void returnToPen();
    void doSomething();
    void runFrames(int count);
    void advance(Paw& paw);

    void tap();
    void hold();
    void swipe();
    void drag();
    void slideOntoControl();
    void lift();
    void pressKey();
    void write();
    void jerk();
    void leaveAndReturn();
    void courtAJam();
    void answerForTheAdNetwork();
    void pause();

    /// A paw that has just come down, having let go of whatever it held.
    Paw& land();
    /// A paw that is down, where it was if it was down already.
    Paw& holding();
    void raise(Paw& paw);
    void stroke(Paw& paw, Point offset, int frames);
    Point pickPoint();
    std::vector<const Clip*> controls();
    Point pickOffset();
    int between(int least, int most);
    auto& oneOf(auto& choices) { return choices[random_.index(std::size(choices))]; }

    Simulation& simulation_;
    Hand& hand_;
    Random random_;
    Pen pen_;
    std::array<Paw, 3> paws_{{{"first paw"}, {"second paw"}, {"third paw"}}};
};

} // namespace armavox
