#pragma once

#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>

#include "engine/core/Ref.h"

namespace Engine {

// A callback. Calling an empty one, or one whose object is gone, does nothing, and it may be replaced or cleared while
// it runs. Two are equal when they call the same function of the same object, or are copies of one another.
//
//   Action<int> a{this, &Wallet::OnPaid};
//   Action<int> b{this, [this](int amount) { total_ += amount; }};  // Never runs once `this` is gone.
//   Action<int> c = [](int amount) { ... };                         // Watches nothing.
template <class... Args>
class Action {
 public:
  Action() = default;
  Action(std::nullptr_t) {}

  template <class F>
    requires(!std::same_as<F, Action> && std::invocable<F&, Args...>)
  Action(F function) {
    if constexpr (requires { function == nullptr; } && !std::is_empty_v<F>) {
      if (!function) return;
    }
    const Identity identity = Identify(nullptr, function);
    target_ = std::make_shared<Target>(Target{std::move(function), {}, identity});
  }

  template <class T, class F>
  Action(T* object, F function) {
    Target target{{}, {}, Identify(object, function)};
    if constexpr (std::derived_from<T, Object>) target.owner = object;
    if constexpr (std::is_member_function_pointer_v<F>) {
      target.call = [object, function](Args... args) { (object->*function)(std::forward<Args>(args)...); };
    } else {
      static_assert(std::derived_from<T, Object>, "Only an Object can be watched");
      target.call = std::move(function);
    }
    target_ = std::make_shared<Target>(std::move(target));
  }

  template <class T, class F>
  Action(const Ref<T>& object, F function) {
    if (object) *this = Action(object.Get(), std::move(function));
  }

  explicit operator bool() const { return target_ && !target_->owner.IsGone(); }

  void operator()(Args... args) const {
    if (!*this) return;
    const auto running = target_;
    running->call(std::forward<Args>(args)...);
  }

  bool operator==(const Action& other) const {
    if (target_ == other.target_) return true;
    return target_ && other.target_ && target_->identity != Identity{} &&
           target_->identity == other.target_->identity && target_->owner == other.target_->owner;
  }

 private:
  // The object's address and the bytes of the function pointer; all zero for a lambda, which has no identity.
  using Identity = std::array<const void*, 3>;

  struct Target {
    std::function<void(Args...)> call;
    Owner owner;
    Identity identity;
  };

  template <class F>
  static Identity Identify(const void* object, const F& function) {
    Identity identity{};
    if constexpr (std::is_member_function_pointer_v<F> || std::is_pointer_v<F>) {
      static_assert(sizeof function <= 2 * sizeof object);
      identity[0] = object;
      std::memcpy(&identity[1], &function, sizeof function);
    }
    return identity;
  }

  std::shared_ptr<const Target> target_;
};

}  // namespace Engine
