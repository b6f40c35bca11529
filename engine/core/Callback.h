// A function tied to the life of a target object.
#pragma once

#include "engine/core/Object.h"

#include <functional>

namespace engine {

/// Written `{this, &Screen::handler}` or `{this, [=] { ... }}`; `{}` is no callback. The function takes either all of
/// `Args` or nothing. The target is held weakly: calling does nothing once it has died, and during a call it stays
/// alive, so a handler may remove its own node, or overwrite this very callback, and carry on.
template <class... Args>
class Callback {
public:
    Callback() = default;

    template <std::derived_from<Object> Target, class Function>
    Callback(Target* target, Function function)
        : target_(target), function_(std::make_shared<const Bound>([target, function](Args... args) {
              if constexpr (!std::is_member_function_pointer_v<Function>) {
                  static_cast<void>(target);
                  if constexpr (std::is_invocable_v<const Function&, Args...>)
                      function(args...);
                  else
                      function();
              } else if constexpr (std::is_invocable_v<Function, Target*, Args...>) {
                  (target->*function)(args...);
              } else {
                  (target->*function)();
              }
          }))
    {}

    /// True while there is a target and it lives.
    explicit operator bool() const { return target_ != nullptr; }
    Object* target() const { return target_; }

    void operator()(Args... args) const
    {
        const Ref<Object> target = target_.get();
        if (!target)
            return;
        const auto function = function_;
        (*function)(args...);
    }

private:
    using Bound = std::function<void(Args...)>;

    Weak<Object> target_;
    std::shared_ptr<const Bound> function_;
};

}
