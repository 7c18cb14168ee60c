#pragma once

#include <memory>

namespace armavox {

/// Tells whether something is still there, without keeping it there.
using Lifetime = std::weak_ptr<const void>;

/// The owning end of any number of lifetimes.
class Lifeline {
public:
    Lifeline() = default;
    Lifeline(const Lifeline&) = delete;
    Lifeline& operator=(const Lifeline&) = delete;

    Lifetime lifetime() const {
        if (!token_)
            token_ = std::make_shared<const char>();
        return token_;
    }

    /// Ends every lifetime handed out so far.
    void cut() { token_.reset(); }

private:
    mutable std::shared_ptr<const char> token_;
};

/// A reference that turns null when its object, which offers `lifetime()`, is destroyed.
template <class T>
class WeakRef {
public:
    WeakRef() = default;
    WeakRef(T* object) : object_(object), lifetime_(object ? object->lifetime() : Lifetime{}) {}

    T* get() const { return lifetime_.expired() ? nullptr : object_; }

private:
    T* object_ = nullptr;
    Lifetime lifetime_;
};

} // namespace armavox
