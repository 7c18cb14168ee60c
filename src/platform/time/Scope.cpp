#include "platform/time/Scope.h"

#include <algorithm>
#include <stdexcept>

namespace armavox {
namespace {

constexpr Duration oneFrame = seconds(1.0 / 60);

class Call final : public Task {
public:
    Call(Lifetime owner, Instant due, std::optional<Duration> period, Action action)
        : Task(std::move(owner), due), period_(period), action_(std::move(action)) {}

    void fire() override {
        if (period_)
            postpone(*period_);
        else
            finish();
        action_();
    }

private:
    std::optional<Duration> period_;
    Action action_;
};

} // namespace

Scope::Scope(Scheduler& scheduler, Scope& outer) : scheduler_(scheduler), outer_(&outer) {
    outer.inners_.push_back(this);
}

Scope::~Scope() {
    clear();
    for (Scope* inner : inners_)
        inner->outer_ = nullptr;
    if (outer_)
        std::erase(outer_->inners_, this);
}

Tween& Scope::tween(Tweenable& target, Duration duration, const Targets& to) {
    return start(target, duration, to, Tween::Direction::to);
}

Tween& Scope::tweenFrom(Tweenable& target, Duration duration, const Targets& from) {
    return start(target, duration, from, Tween::Direction::from);
}

Tween& Scope::start(Tweenable& target, Duration duration, const Targets& values, Tween::Direction direction) {
    auto tween = std::make_unique<Tween>(lifetime(), now(), std::max(duration, 0us), target, values, direction);
    Tween& started = *tween;
    scheduler_.add(std::move(tween));
    return started;
}

TweenGroup& Scope::tweens(Tweenable& target) {
    auto group = std::make_unique<TweenGroup>(lifetime(), now(), target);
    TweenGroup& started = *group;
    scheduler_.add(std::move(group));
    return started;
}

void Scope::after(Duration delay, Action action) {
    const Instant due = delay < oneFrame ? std::max(now() + delay, scheduler_.nextFrame()) : now() + delay;
    scheduler_.add(std::make_unique<Call>(lifetime(), due, std::nullopt, std::move(action)));
}

void Scope::every(Duration period, Action action) {
    if (period <= 0us)
        throw std::invalid_argument("a timer needs a period above zero");
    scheduler_.add(std::make_unique<Call>(lifetime(), now() + period, period, std::move(action)));
}

void Scope::clear() {
    lifeline_.cut();
    for (Scope* inner : inners_)
        inner->clear();
}

} // namespace armavox
