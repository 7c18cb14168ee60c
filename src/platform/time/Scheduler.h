#pragma once

#include "platform/time/Lifetime.h"
#include "platform/time/Time.h"

#include <functional>
#include <memory>
#include <vector>

namespace armavox {

using Action = std::function<void()>;

/// Something that falls due: the end of a tween, a delayed call, a timer's tick.
class Task {
public:
    Task(Lifetime owner, Instant due) : due_(due), owner_(std::move(owner)) {}
    Task(const Task&) = delete;
    Task& operator=(const Task&) = delete;
    virtual ~Task() = default;

    Instant due() const { return due_; }
    virtual bool isLive() const { return !finished_ && !owner_.expired(); }
    /// Shows the state at `now`, which is never past the due instant, if it is live: each task that shows anything
    /// tells for itself, since most of those that wait show nothing.
    virtual void moveTo(Instant /*now*/) {}
    /// Asks the memory for what `moveTo` reads, ahead of its turn.
    void prefetch() const {
        __builtin_prefetch(this);
        __builtin_prefetch(reinterpret_cast<const char*>(this) + 64);
    }
    /// Must finish the task or postpone it.
    virtual void fire() = 0;

protected:
    void finish() { finished_ = true; }
    void postpone(Duration by) { due_ += by; }

private:
    Instant due_;
    Lifetime owner_;
    bool finished_ = false;
};

/// Runs tasks in order of due time, ties in the order they were started. While one runs the clock stands at its due
/// instant, so a cycle of tweens keeps its rate whatever the frame rate. Tasks are started through a `Scope`.
class Scheduler {
public:
    /// `afterEachTask` tidies up between one task and the next.
    explicit Scheduler(Action afterEachTask = {}) : afterEachTask_(std::move(afterEachTask)) {}

    Instant now() const { return now_; }
    /// The first instant that belongs to the next frame.
    Instant nextFrame() const { return frameEnd_ + 1us; }

    /// Runs one frame's worth of time.
    void advance(Duration elapsed);
    void add(std::unique_ptr<Task> task) { tasks_.push_back(std::move(task)); }

private:
    Task* nextDue() const;
    void moveTo(Instant instant);

    Action afterEachTask_;
    std::vector<std::unique_ptr<Task>> tasks_; ///< in the order they were started
    std::vector<std::size_t> dueInFrame_;      ///< of those started before this frame, the ones due in it
    std::size_t startedBefore_ = 0;            ///< of `tasks_`; the rest were started during the frame
    Instant now_{};
    Instant frameEnd_{};
};

} // namespace armavox
