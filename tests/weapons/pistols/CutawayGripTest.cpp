#include "support/GunTest.h"

#include <cstdlib>

namespace armavox {
namespace {

/// Each pistol whose grip fades to a cutaway of its magazine well while the magazine is out.
class CutawayGrip : public GunTest, public testing::WithParamInterface<const char*> {
protected:
    Image shotWithout(Clip& hidden) {
        hidden.hide();
        Image shot = driver().photographer.shot();
        hidden.show();
        return shot;
    }
};

bool differ(const Image& one, const Image& other, int x, int y, int by) {
    const Colour a = one.colourAt(x, y);
    const Colour b = other.colourAt(x, y);
    return std::abs(a.red - b.red) + std::abs(a.green - b.green) + std::abs(a.blue - b.blue) > by;
}

TEST_P(CutawayGrip, ShowsTheEmptyWellAndNothingOfTheMagazineWaitingBelow) {
    enter(GetParam());
    run("expect gun.magazineInGun false");
    const Image seen = driver().photographer.shot();
    const Image withoutGrip = shotWithout(clip("gun.pistol1911LowerSeeThrough"));
    const Image withoutMagazine = shotWithout(clip("gun.mc_Magazine_All"));

    // The window is where the faded grip paints; its anti-aliased rim is left out.
    constexpr int rim = 2;
    const auto inWindow = [&](int x, int y) {
        return differ(seen, withoutGrip, x, y, 24) && differ(seen, withoutGrip, x - rim, y, 24) &&
               differ(seen, withoutGrip, x + rim, y, 24) && differ(seen, withoutGrip, x, y - rim, 24) &&
               differ(seen, withoutGrip, x, y + rim, 24);
    };
    int window = 0;
    int magazineShows = 0;
    for (int y = rim; y < seen.height() - rim; ++y) {
        for (int x = rim; x < seen.width() - rim; ++x) {
            if (!inWindow(x, y))
                continue;
            ++window;
            if (differ(seen, withoutMagazine, x, y, 12))
                ++magazineShows;
        }
    }
    EXPECT_GT(window, 2000) << "the grip is faded over its window";
    EXPECT_EQ(magazineShows, 0) << "pixels of the well that show the magazine";
}

INSTANTIATE_TEST_SUITE_P(Pistols, CutawayGrip, testing::Values("weapon01", "weapon12", "weapon16", "weapon20"));

} // namespace
} // namespace armavox
