#pragma once

#include "platform/time/Tween.h"
#include "platform/time/TweenGroup.h"

namespace armavox {

/// The owner of tweens, delayed calls, timers and listeners: they all end, without completing, when it is cleared or
/// destroyed. Whatever must be cancelled apart gets an inner scope of its own.
class Scope {
public:
    explicit Scope(Scheduler& scheduler) : scheduler_(scheduler) {}
    ~Scope();

    /// A scope that is also cleared whenever this one is.
    Scope inner() { return Scope(scheduler_, *this); }

    Tween& tween(Tweenable& target, Duration duration, const Targets& to);
    /// Shows `from` at once, and runs back to the present values.
    Tween& tweenFrom(Tweenable& target, Duration duration, const Targets& from);
    /// Its legs are added in the statement that starts it.
    TweenGroup& tweens(Tweenable& target);
    /// A delay shorter than a frame waits for the next frame.
    void after(Duration delay, Action action);
    void every(Duration period, Action action);

    /// The scope can be used again afterwards.
    void clear();

    Instant now() const { return scheduler_.now(); }
    /// Lasts until the scope is next cleared.
    Lifetime lifetime() const { return lifeline_.lifetime(); }

private:
    Scope(Scheduler& scheduler, Scope& outer);
    Tween& start(Tweenable& target, Duration duration, const Targets& values, Tween::Direction direction);

    Scheduler& scheduler_;
    Scope* outer_ = nullptr;
    std::vector<Scope*> inners_;
    Lifeline lifeline_;
};

} // namespace armavox
