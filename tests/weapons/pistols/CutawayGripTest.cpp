#include "support/GunTest.h"

#include <cstdlib>
#include <functional>

namespace armavox {
namespace {

/// Each pistol that shows its empty magazine well, cut into the grip, while the magazine is out.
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

int brightness(const Image& image, int x, int y) {
    const Colour c = image.colourAt(x, y);
    return c.red + c.green + c.blue;
}

/// Calls back for each pixel where the two pictures differ, and where they also differ a few pixels to every side, so
/// that an anti-aliased rim is left out.
void forEachWellInside(const Image& seen, const Image& without, const std::function<void(int, int)>& visit) {
    constexpr int rim = 2;
    const auto painted = [&](int x, int y) { return differ(seen, without, x, y, 24); };
    for (int y = rim; y < seen.height() - rim; ++y) {
        for (int x = rim; x < seen.width() - rim; ++x) {
            if (painted(x, y) && painted(x - rim, y) && painted(x + rim, y) && painted(x, y - rim) &&
                painted(x, y + rim))
                visit(x, y);
        }
    }
}

TEST_P(CutawayGrip, ShowsADarkEmptyWellWhileTheMagazineIsOutAndTheMagazineThroughTheGripOnceSeated) {
    enter(GetParam());
    run("expect gun.magazineInGun false");
    Clip& well = clip("gun.emptyWell");
    const Image seen = driver().photographer.shot();
    const Image withoutWell = shotWithout(well);
    const Image withoutGrip = shotWithout(clip("gun.pistol1911LowerSeeThrough"));
    const Image withoutMagazine = shotWithout(clip("gun.mc_Magazine_All"));

    // Just seated, the grip is still faded, and the magazine shows through it where the well was.
    run("tap gun.mc_hitbox_Reload\nawait gun.magazineInGun true");
    const Image justSeated = driver().photographer.shot();
    const Image justSeatedWithoutWell = shotWithout(well);
    const Image justSeatedWithoutMagazine = shotWithout(clip("gun.mc_Magazine_All"));
    run("wait 1.5");
    const Image seated = driver().photographer.shot();
    const Image seatedWithoutWell = shotWithout(well);

    int window = 0;
    int gripShows = 0;
    int magazineShows = 0;
    int opening = 0;
    int seatedMagazineShows = 0;
    forEachWellInside(seen, withoutWell, [&](int x, int y) {
        ++window;
        gripShows += differ(seen, withoutGrip, x, y, 12) ? 1 : 0;
        magazineShows += differ(seen, withoutMagazine, x, y, 12) ? 1 : 0;
        opening += 2 * brightness(seen, x, y) < brightness(seated, x, y) ? 1 : 0;
        seatedMagazineShows += differ(justSeated, justSeatedWithoutMagazine, x, y, 12) ? 1 : 0;
    });
    EXPECT_GT(window, 2000) << "the well covers a window in the grip";
    EXPECT_EQ(gripShows, 0) << "pixels of the well that show the faded grip's pattern";
    EXPECT_EQ(magazineShows, 0) << "pixels of the well that show the magazine";
    // Over a grip that is only faded, no pixel could be darker than the faded grip's share of it.
    EXPECT_GT(10 * opening, window) << "the well opens dark, below half the grip's tone, over a tenth of its window";

    EXPECT_GT(5 * seatedMagazineShows, window) << "the magazine shows through the faded grip once seated";

    for (const auto& [shot, withoutIt] :
         {std::pair{&justSeated, &justSeatedWithoutWell}, {&seated, &seatedWithoutWell}}) {
        int wellLeftOver = 0;
        forEachWellInside(*shot, *withoutIt, [&](int, int) { ++wellLeftOver; });
        EXPECT_EQ(wellLeftOver, 0) << "pixels of the well still shown over a seated magazine";
    }
}

INSTANTIATE_TEST_SUITE_P(Pistols, CutawayGrip, testing::Values("weapon01", "weapon12", "weapon16", "weapon20"));

} // namespace
} // namespace armavox
