// A weak pointer to an object seen through one of its interfaces, for delegates and data sources.
#pragma once

#include "engine/core/Object.h"

#include <concepts>

namespace engine {

/// Set from any object that also implements `Interface`; reads as null once that object starts to die.
template <class Interface>
class WeakInterface {
public:
    /// Holds the target alive while it lives, so that a delegate may remove the widget, or itself, from inside a call.
    class Locked {
    public:
        explicit operator bool() const { return keep_ != nullptr; }
        Interface* operator->() const { return target_; }
        Interface& operator*() const { return *target_; }

    private:
        friend class WeakInterface;
        Locked(Object* keep, Interface* target) : keep_(keep), target_(keep ? target : nullptr) {}
        Ref<Object> keep_;
        Interface* target_;
    };

    WeakInterface() = default;
    WeakInterface(std::nullptr_t) {}
    template <class T>
    requires std::derived_from<T, Object> && std::derived_from<T, Interface> WeakInterface(T* target)
        : object_(target), interface_(target)
    {}

    Interface* get() const { return object_ ? interface_ : nullptr; }
    explicit operator bool() const { return get() != nullptr; }
    Locked lock() const { return Locked(object_.get(), interface_); }

private:
    Weak<Object> object_;
    Interface* interface_ = nullptr;
};

}
