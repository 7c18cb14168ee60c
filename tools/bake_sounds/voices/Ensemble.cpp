#include "bake_sounds/dsp/Filter.h"
#include "bake_sounds/voices/Voices.h"

namespace armavox::synth {
namespace {

/// How a section plays a note. Times are in seconds, deviations of pitch in cents.
struct Manner {
    double pitch;
    double length;
    double attack;
    double release;
    /// The upper edge of the tone at full strength, in hertz. As on a horn, it opens only as the note swells.
    double high;
    /// How far the start of the note overshoots the strength at which it is held.
    double accent;
    double detune;
    double vibrato;
    /// How far below the note the lips start.
    double scoop;
    /// Noise of breath or bow.
    double breath;

    double strengthAt(double time) const {
        const double held = std::min(time, length);
        const double overshoot = 1 + accent * decayed(std::max(held - attack, 0.0), 0.9);
        const double arch = 1 + 0.15 * std::sin(pi * held / length);
        return rise(held, attack) * overshoot * arch * decayed(time - held, release) / (1 + accent);
    }
};

/// A sawtooth whose corner is rounded over one sample each way, so that it does not alias.
double sawtooth(double phase, double step) {
    const double after = phase < step ? 1 - phase / step : 0;
    const double before = 1 - phase < step ? 1 - (1 - phase) / step : 0;
    return 2 * phase - 1 + after * after - before * before;
}

/// One member of the section.
class Player {
public:
    Player(const Manner& manner, Random& random)
        : manner_(manner), random_(random), tuning_(manner.detune * random.noise()),
          vibratoRate_(random.between(4.7, 6.1)), phase_(random.between(0, 1)), drift_(5, random), tremor_(70, random),
          effort_(7, random), bell_(manner.high, 0.6) {}

    Samples play() {
        Samples note(samplesIn(manner_.length + audibleFor(manner_.release)));
        for (std::size_t i = 0; i < note.size(); ++i) {
            if (i % gestureLength == 0)
                adjust(secondsAt(i));
            note[i] = static_cast<float>(nextSample());
        }
        return note;
    }

private:
    /// Lips and bow move slowly, so they are worked out only once in this many samples.
    static constexpr int gestureLength = 48;

    void adjust(double time) {
        const double vibrato = manner_.vibrato * rise(time - 0.12, 0.45) * std::sin(2 * pi * vibratoRate_ * time);
        const double unsteadiness = 4 * drift_.next(gestureLength) + 3 * tremor_.next(gestureLength);
        const double cents = tuning_ + vibrato + unsteadiness - manner_.scoop * decayed(time, 0.2);
        step_ = manner_.pitch * std::exp2(cents / 1200) / sampleRate;

        const double wanted = manner_.strengthAt(time) * (1 + 0.08 * effort_.next(gestureLength));
        swell_ = (wanted - strength_) / gestureLength;
        bell_.tune(manner_.pitch + manner_.high * wanted * wanted);
    }

    double nextSample() {
        if ((phase_ += step_) >= 1)
            phase_ -= 1;
        strength_ += swell_;
        return strength_ * bell_(sawtooth(phase_, step_) + manner_.breath * phase_ * random_.noise()).low;
    }

    const Manner& manner_;
    Random& random_;
    double tuning_;
    double vibratoRate_;
    double phase_;
    double step_ = 0;
    double strength_ = 0;
    double swell_ = 0;
    Wander drift_;
    Wander tremor_;
    Wander effort_;
    Filter bell_;
};

} // namespace

/// A note from a section of brass or strings, no two of whom agree quite on its pitch or its moment.
Samples ensemble(Arguments& arguments, Random& random) {
    const Manner manner{.pitch = arguments.number("pitch", 220, {20, 5000}),
                        .length = arguments.span("length", 1000),
                        .attack = arguments.span("attack", 60),
                        .release = arguments.span("release", 300),
                        .high = arguments.hertz("high", 2500),
                        .accent = arguments.fraction("accent", 0),
                        .detune = arguments.number("detune", 7, {0, 100}),
                        .vibrato = arguments.number("vibrato", 10, {0, 100}),
                        .scoop = arguments.number("scoop", 0, {0, 400}),
                        .breath = arguments.fraction("breath", 0.1)};
    Samples section;
    for (int left = static_cast<int>(arguments.number("players", 3, {1, 16})); left > 0; --left) {
        const double lateness = random.between(0, 0.018);
        // One player leads; among equals the beating would now and then cancel the note.
        mixInto(section, Player(manner, random).play(), left == 1 ? 1 : 0.55, samplesIn(lateness));
    }
    return section;
}

} // namespace armavox::synth
