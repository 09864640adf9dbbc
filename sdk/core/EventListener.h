#pragma once

#include <functional>
#include <memory>
#include <string>
#include <type_traits>

#include "engine/core/Action.h"
#include "sdk/core/Kivra.h"

namespace Kivra::Core {

// The type under which a value travels on the bus: itself, except that every form of text is a `std::string`.
template <class T>
using Payload = std::conditional_t<std::is_convertible_v<T, std::string_view>, std::string, std::remove_cvref_t<T>>;

// An `Action` of up to three parameters with its kind erased, so that all kinds fit in one list.
class EventListener {
 public:
  EventListener() = default;
  EventListener(std::nullptr_t) {}

  template <class... Args>
  EventListener(Action<Args...> action) : held_(std::make_shared<Holder<Args...>>(std::move(action))) {}

  // A method of the object, or a lambda that is not called once the object is gone.
  template <class T, class F>
  EventListener(const T& object, F function)
      : EventListener(typename ActionFor<F>::Type(object, std::move(function))) {}

  // False when empty, and once its object is gone.
  explicit operator bool() const { return held_ && held_->IsAlive(); }
  bool operator==(const EventListener& other) const { return held_ && other.held_ && held_->Equals(*other.held_); }

  // False, without a call, unless the listener takes exactly these types.
  template <class... Values>
  bool TryCall(const Values&... values) const {
    const auto* receiver = dynamic_cast<const Receiver<Values...>*>(held_.get());
    if (receiver) receiver->Receive(values...);
    return receiver != nullptr;
  }

 private:
  struct Erased {
    virtual ~Erased() = default;
    virtual bool IsAlive() const = 0;
    virtual bool Equals(const Erased& other) const = 0;
  };

  template <class... Values>
  struct Receiver : Erased {
    static_assert(sizeof...(Values) <= 3, "An event carries at most three values");
    virtual void Receive(const Values&... values) const = 0;
  };

  template <class... Args>
  struct Holder final : Receiver<Payload<Args>...> {
    explicit Holder(Action<Args...> held) : action(std::move(held)) {}

    bool IsAlive() const override { return static_cast<bool>(action); }
    bool Equals(const Erased& other) const override {
      const auto* same = dynamic_cast<const Holder*>(&other);
      return same && same->action == action;
    }
    void Receive(const Payload<Args>&... values) const override { action(values...); }

    Action<Args...> action;
  };

  template <class F>
  struct ActionFor : ActionFor<decltype(&F::operator())> {};
  template <class R, class C, class... Args>
  struct ActionFor<R (C::*)(Args...)> {
    using Type = Action<Args...>;
  };
  template <class R, class C, class... Args>
  struct ActionFor<R (C::*)(Args...) const> : ActionFor<R (C::*)(Args...)> {};

  std::shared_ptr<const Erased> held_;
};

}  // namespace Kivra::Core
