#include "platform/time/Scheduler.h"

namespace armavox {

void Scheduler::advance(Duration elapsed) {
    frameEnd_ = now_ + elapsed;
    // Postponing only makes a task later, so what can fall due in this frame is what was due before its end already,
    // or what is started during it: a stream of flames keeps hundreds of tweens that end frames from now.
    dueInFrame_.clear();
    for (std::size_t index = 0; index < tasks_.size(); ++index) {
        if (tasks_[index]->due() < nextFrame())
            dueInFrame_.push_back(index);
    }
    startedBefore_ = tasks_.size();
    while (Task* task = nextDue()) {
        moveTo(task->due());
        task->fire();
        if (afterEachTask_)
            afterEachTask_();
    }
    moveTo(frameEnd_);
    std::erase_if(tasks_, [](const auto& task) { return !task->isLive(); });
}

Task* Scheduler::nextDue() const {
    Task* earliest = nullptr;
    // In the order started, so that the first of a tie wins.
    const auto consider = [&](Task& task) {
        if (task.due() < (earliest ? earliest->due() : nextFrame()) && task.isLive())
            earliest = &task;
    };
    for (const std::size_t index : dueInFrame_)
        consider(*tasks_[index]);
    for (std::size_t index = startedBefore_; index < tasks_.size(); ++index)
        consider(*tasks_[index]);
    return earliest;
}

void Scheduler::moveTo(Instant instant) {
    if (instant == now_)
        return;
    now_ = instant;
    // The tasks lie far apart in memory: each is asked for a few turns ahead.
    constexpr std::size_t ahead = 4;
    for (std::size_t i = 0; i < tasks_.size(); ++i) {
        if (i + ahead < tasks_.size())
            tasks_[i + ahead]->prefetch();
        tasks_[i]->moveTo(now_);
    }
}

} // namespace armavox
