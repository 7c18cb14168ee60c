#pragma once

#include "platform/time/Scope.h"

#include <algorithm>
#include <concepts>

namespace armavox {

/// Calls its listeners in the order they came. One that comes during a call waits for the next; one whose scope ends
/// during a call is passed over.
template <class... Args>
class Signal {
public:
    /// The listener takes the signal's arguments, or none.
    template <class Listener>
    void listen(const Scope& owner, Listener listener) {
        std::erase_if(slots_, [](const auto& slot) { return slot->owner.expired(); });
        if constexpr (std::invocable<Listener&, Args...>)
            slots_.push_back(std::make_shared<Slot>(Slot{owner.lifetime(), std::move(listener)}));
        else
            listen(owner, [listener = std::move(listener)](Args...) mutable { listener(); });
    }

    bool hasListeners() const {
        return std::ranges::any_of(slots_, [](const auto& slot) { return !slot->owner.expired(); });
    }

    void operator()(Args... args) const {
        emitWhile([] { return true; }, args...);
    }

    void emitWhile(const std::predicate auto& goOn, Args... args) const {
        const auto present = slots_;
        for (const auto& slot : present) {
            if (!slot->owner.expired() && goOn())
                slot->listener(args...);
        }
    }

private:
    struct Slot {
        Lifetime owner;
        std::function<void(Args...)> listener;
    };

    std::vector<std::shared_ptr<Slot>> slots_;
};

} // namespace armavox
