// The base of the game's managers: one instance, made on first use and deleted by the application at shutdown.
#pragma once

#include "engine/core/Object.h"

/// Used as `class ZFooManager : public ZSingleton<ZFooManager>`, with a public constructor.
template <class Manager>
class ZSingleton : public engine::Object {
public:
    static Manager* instance()
    {
        if (!current_)
            static_cast<ZSingleton*>(engine::makeRef<Manager>().get())->holdSelf();
        return static_cast<Manager*>(current_);
    }

    /// The manager, or null while there is none. Destructors use it so as not to make one during shutdown.
    static Manager* existing() { return static_cast<Manager*>(current_); }

    static void destroy()
    {
        if (current_)
            current_->self_.reset();
    }

protected:
    // Set here so that code run by the manager's own constructor already finds it.
    ZSingleton() { current_ = this; }
    ~ZSingleton() override { current_ = nullptr; }

private:
    void holdSelf() { self_ = this; }

    static inline ZSingleton* current_ = nullptr;
    engine::Ref<engine::Object> self_;
};
