#pragma once

#include "platform/time/Easing.h"
#include "platform/time/Scheduler.h"
#include "platform/time/Tweenable.h"

#include <array>
#include <cstdint>
#include <span>

namespace armavox {

/// Several tweens of one target as one task, for effects thrown by the hundred, each of which swells, sinks and fades
/// at once. Each leg moves its properties exactly as a tween started with the group and delayed by as much would, and
/// a leg of a property that another leg has moved starts from where that one landed. It completes when its last leg
/// ends:
///
///     scope.tweens(puff)
///         .leg(100ms, {.alpha = 1}, Ease::sineOut)
///         .leg(900ms, {.alpha = 0}, Ease::sineIn, 100ms)
///         .leg(1s, {.x = 900}, Ease::linear)
///         .then([&puff] { puff.remove(); });
///
/// A tween started later takes its properties over, as from another tween.
class TweenGroup final : public Task {
public:
    /// Held in the group itself, which a frame visits at every instant that something falls due.
    static constexpr std::size_t mostLegs = 8;
    static constexpr std::size_t mostTracks = 12;

    TweenGroup(Lifetime owner, Instant start, Tweenable& target);

    /// Throws if it would move a property while another leg moves it, or if the group would hold too many.
    TweenGroup& leg(Duration duration, const Targets& to, Ease ease = Ease::quadOut, Duration delay = 0us);
    TweenGroup& then(Action completion);

private:
    struct Track {
        double from = 0; ///< read when the leg begins
        double to = 0;
        Property property{};
        bool begun = false;
    };
    struct Leg {
        Instant start{};
        Instant end{};
        Ease ease{};
        std::uint8_t firstTrack = 0;
        std::uint8_t endTrack = 0;
        bool landed = false;
    };

    bool isLive() const override;
    void moveTo(Instant now) override;
    void fire() override;
    bool drives(const Track& track) const { return target_.driverOf(track.property) == number_; }
    void land(const Leg& leg);
    std::span<Leg> legs() { return {legs_.data(), legCount_}; }
    std::span<const Track> tracks() const { return {tracks_.data(), trackCount_}; }

    Tweenable& target_;
    Lifetime targetLifetime_;
    unsigned number_;
    Instant start_;
    std::array<Leg, mostLegs> legs_{};       ///< in the order they begin
    std::array<Track, mostTracks> tracks_{}; ///< the legs' in turn
    std::uint8_t legCount_ = 0;
    std::uint8_t trackCount_ = 0;
    Action completion_;
};

} // namespace armavox
