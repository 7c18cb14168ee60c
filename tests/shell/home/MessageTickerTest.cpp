#include "support/AppTest.h"

#include <map>
#include <set>

namespace armavox {
namespace {

class Ticker : public AppTest {
protected:
    Clip& pages() { return clip("homeMsg01"); }
    bool onPromotion() {
        return pages().label() == "qor" || pages().label() == "ostrax" || pages().label() == "peltax";
    }

    void awaitNextPage() { run("await homeMsg01.frame != " + std::to_string(pages().frame())); }
};

TEST_F(Ticker, HoldsEachPageForItsTimeAndOpensItsLink) {
    const std::map<std::string_view, std::string> links{{"facebook", "facebookLink"}, {"twitter", "twitterLink"},
                                                        {"rate", "rateLink"},         {"qor", "partnerStoreLink"},
                                                        {"ostrax", "ostraLink"},      {"peltax", "peltaLink"}};
    run(R"(store visitCounter 3
           launch
           await homeMsg01.label lastMessage)");
    awaitNextPage();
    std::size_t opened = 0;
    for (int page = 1; page <= pages().frames(); ++page) {
        SCOPED_TRACE(page);
        ASSERT_EQ(pages().frame(), page);
        const double shownAt = number("time");
        const double hold = page == 1 ? 4.5 : onPromotion() ? 10.5 : 5;
        run("wait 0.5\ntap homeMsg01");
        if (links.contains(pages().label())) {
            ++opened;
            EXPECT_EQ(value("link"), links.at(pages().label()));
        }
        EXPECT_EQ(device().requests().links.size(), opened);
        EXPECT_EQ(clip("homeTwitter").x() < 0, onPromotion());
        awaitNextPage();
        EXPECT_NEAR(number("time") - shownAt, hold, 0.04);
    }
    EXPECT_EQ(opened, links.size());
}

TEST_F(Ticker, SparesNewcomersThePromotions) {
    run("store visitCounter 2\nlaunch");
    for (int step = 0; step < pages().frames(); ++step) {
        awaitNextPage();
        EXPECT_FALSE(onPromotion());
    }
}

TEST_F(Ticker, StartsOnAnyPageButAPromotion) {
    run("launch");
    std::set<int> starts;
    for (int visit = 0; visit < 150; ++visit) {
        run("show home");
        EXPECT_FALSE(onPromotion());
        starts.insert(pages().frame());
    }
    EXPECT_EQ(std::ssize(starts), pages().frames() - 3);
}

} // namespace
} // namespace armavox
