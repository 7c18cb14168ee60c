#include "platform/time/Scheduler.h"

namespace armavox {

void Scheduler::advance(Duration elapsed) {
    frameEnd_ = now_ + elapsed;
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
    for (const auto& task : tasks_) {
        if (task->due() < (earliest ? earliest->due() : nextFrame()) && task->isLive())
            earliest = task.get();
    }
    return earliest;
}

void Scheduler::moveTo(Instant instant) {
    if (instant == now_)
        return;
    now_ = instant;
    for (const auto& task : tasks_) {
        if (task->isLive())
            task->moveTo(now_);
    }
}

} // namespace armavox
