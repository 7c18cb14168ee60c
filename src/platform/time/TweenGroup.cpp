#include "platform/time/TweenGroup.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>
#include <utility>

namespace armavox {

TweenGroup::TweenGroup(Lifetime owner, Instant start, Tweenable& target)
    : Task(std::move(owner), start), target_(target), targetLifetime_(target.lifetime()),
      number_(++target.tweensStarted_), start_(start) {}

TweenGroup& TweenGroup::leg(Duration duration, const Targets& to, Ease ease, Duration delay) {
    Leg added{.start = start_ + std::max(delay, 0us),
              .end = start_ + std::max(delay, 0us) + std::max(duration, 0us),
              .ease = ease,
              .firstTrack = trackCount_,
              .endTrack = trackCount_};
    std::size_t tracksAdded = 0;
    for (std::size_t i = 0; i < Tweenable::propertyCount; ++i) {
        const auto property = static_cast<Property>(i);
        if (!to[property])
            continue;
        ++tracksAdded;
        for (const Leg& other : legs()) {
            const bool sameProperty = std::any_of(
                tracks_.begin() + other.firstTrack, tracks_.begin() + other.endTrack,
                [&](const Track& track) { return &target_.driverOf(track.property) == &target_.driverOf(property); });
            if (sameProperty && added.start < other.end && other.start < added.end)
                throw std::invalid_argument("two legs of a group of tweens move one property at once");
        }
    }
    if (legCount_ == mostLegs || trackCount_ + tracksAdded > mostTracks)
        throw std::length_error("a group of tweens holds at most " + std::to_string(mostLegs) + " legs and " +
                                std::to_string(mostTracks) + " properties moved");

    for (std::size_t i = 0; i < Tweenable::propertyCount; ++i) {
        const auto property = static_cast<Property>(i);
        if (const auto value = to[property]) {
            target_.driverOf(property) = number_;
            tracks_[trackCount_++] = {.to = *value, .property = property};
        }
    }
    added.endTrack = trackCount_;
    // In the order they begin, so that a leg lands before the next of its property begins.
    std::size_t place = legCount_++;
    for (; place > 0 && legs_[place - 1].start > added.start; --place)
        legs_[place] = legs_[place - 1];
    legs_[place] = added;
    if (added.end > due())
        postpone(added.end - due());
    return *this;
}

TweenGroup& TweenGroup::then(Action completion) {
    completion_ = std::move(completion);
    return *this;
}

bool TweenGroup::isLive() const {
    return Task::isLive() && !targetLifetime_.expired() &&
           std::ranges::any_of(tracks(), [this](const Track& track) { return drives(track); });
}

void TweenGroup::moveTo(Instant now) {
    if (!Task::isLive() || targetLifetime_.expired())
        return;
    for (Leg& leg : legs()) {
        if (leg.landed)
            continue;
        if (now >= leg.end) {
            leg.landed = true;
            land(leg);
            continue;
        }
        if (now <= leg.start)
            continue;
        const double share = eased(leg.ease, inSeconds(now - leg.start) / inSeconds(leg.end - leg.start));
        for (std::size_t i = leg.firstTrack; i < leg.endTrack; ++i) {
            Track& track = tracks_[i];
            if (!drives(track))
                continue;
            if (!std::exchange(track.begun, true))
                track.from = target_.get(track.property);
            target_.set(track.property, std::lerp(track.from, track.to, share));
        }
    }
}

void TweenGroup::land(const Leg& leg) {
    for (std::size_t i = leg.firstTrack; i < leg.endTrack; ++i) {
        if (drives(tracks_[i]))
            target_.set(tracks_[i].property, tracks_[i].to);
    }
}

void TweenGroup::fire() {
    finish();
    for (Leg& leg : legs()) {
        if (!std::exchange(leg.landed, true))
            land(leg);
    }
    if (completion_)
        completion_();
}

} // namespace armavox
