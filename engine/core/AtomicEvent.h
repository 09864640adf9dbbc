#pragma once

#include <atomic>
#include <memory>

#include "engine/core/Event.h"

namespace Engine {

// An `Event` that any thread may change or raise. A change swaps in a new list; a raise uses the list that it read.
template <class... Args>
class AtomicEvent {
 public:
  using Listener = Action<Args...>;

  Listener Add(Listener listener) {
    Change([&](List& list) { list.Add(listener); });
    return listener;
  }
  template <class T, class F>
  Listener Add(const T& object, F function) {
    return Add(Listener(object, std::move(function)));
  }

  void Remove(const Listener& listener) {
    Change([&](List& list) { list.Remove(listener); });
  }
  template <class T, class F>
    requires std::is_member_function_pointer_v<F>
  void Remove(const T& object, F method) {
    Remove(Listener(object, method));
  }

  size_t Count() const { return list_.load()->Count(); }
  void operator()(Args... args) const { (*list_.load())(args...); }

 private:
  using List = Event<Args...>;

  template <class F>
  void Change(F edit) {
    std::shared_ptr<const List> seen = list_.load();
    std::shared_ptr<List> changed;
    do {
      changed = std::make_shared<List>(*seen);
      edit(*changed);
    } while (!list_.compare_exchange_weak(seen, changed));
  }

  std::atomic<std::shared_ptr<const List>> list_{std::make_shared<const List>()};
};

}  // namespace Engine
