#include "platform/sound/WavFile.h"
#include "support/AppTest.h"

namespace armavox {
namespace {

class Music : public AppTest {
protected:
    MusicService& music() { return app().music(); }

    /// The loudest sample of the next stretch of the mix, as a fraction of full scale.
    double peakOver(const std::string& seconds) {
        const auto file = folder_.path() / "mix.wav";
        run("record " + file.string() + "\nwait " + seconds);
        return std::abs(std::ranges::max(readWav(file).samples, {}, [](int sample) { return std::abs(sample); })) /
               Recording::fullScale;
    }

private:
    TemporaryFolder folder_;
};

TEST_F(Music, FadesToSilenceInTwoSecondsEvenAcrossAChangeOfScreen) {
    run("launch");
    const double playing = peakOver("2");
    music().toggle();
    run("show home");
    EXPECT_GT(peakOver("0.5"), playing / 10);
    run("wait 1");
    EXPECT_LT(peakOver("0.6"), playing / 5);
    EXPECT_EQ(peakOver("1"), 0);
}

TEST_F(Music, SwitchedBackOnDuringTheFadeItStartsOverAndPlaysOn) {
    run("launch");
    music().toggle();
    run("wait 1");
    music().toggle();
    run(R"(expect plays.homeMusicTheme 2
           expect store.playHomeMusicData 1
           wait 2)");
    EXPECT_GT(peakOver("1"), 0.02);
}

TEST_F(Music, OnceSwitchedOffNothingStartsItNotEvenTheNextRun) {
    run("launch");
    music().toggle();
    music().playMusic();
    run(R"(expect plays.homeMusicTheme 1
           restart
           expect store.playHomeMusicData 2
           expect plays.homeMusicTheme 0)");
}

} // namespace
} // namespace armavox
