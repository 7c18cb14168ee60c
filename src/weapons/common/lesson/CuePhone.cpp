#include "weapons/common/lesson/CuePhone.h"

#include "weapons/common/lesson/Framing.h"

#include <cmath>
#include <numbers>

namespace armavox {
namespace {

constexpr double swings = 2;
constexpr double throwUp = 62;
constexpr double tilt = 13;
constexpr double streaksAtRest = 0.3;

} // namespace

CuePhone::CuePhone(ArtLibrary& art, const Symbol& weaponPicture, std::vector<lesson::Cue> jerks)
    : Clip(art.symbol("cuePhone")), jerks_(std::move(jerks)), phone_((*this)["phone"]), streaks_((*this)["streaks"]) {
    Clip& screen = phone_["screen"];
    Clip& weapon = screen.add(weaponPicture);
    lesson::fit(weapon, lesson::whole(weapon), screen.box());
}

void CuePhone::showAt(double frame) {
    double force = 0;
    double swing = 0;
    for (const lesson::Cue& jerk : jerks_) {
        const double done = (frame - jerk.first) / (jerk.last - jerk.first);
        if (done > 0 && done < 1) {
            force = 1 - done;
            swing = force * std::sin(done * swings * 2 * std::numbers::pi);
        }
    }
    phone_.set({.y = -throwUp * swing, .rotation = tilt * swing});
    streaks_.setAlpha(std::min(1.0, streaksAtRest + 2 * force));
}

} // namespace armavox
