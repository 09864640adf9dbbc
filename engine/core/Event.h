#pragma once

#include <algorithm>
#include <vector>

#include "engine/core/Action.h"

namespace Engine {

// A list of listeners, called in order over a snapshot: listeners may change or destroy the event while it is raised.
template <class... Args>
class Event {
 public:
  using Listener = Action<Args...>;

  // The listener that comes back is the token that removes a lambda.
  Listener Add(Listener listener) {
    std::erase_if(listeners_, [](const Listener& each) { return !each; });
    if (listener) listeners_.push_back(listener);
    return listener;
  }
  template <class T, class F>
  Listener Add(const T& object, F function) {
    return Add(Listener(object, std::move(function)));
  }

  // Removes the latest registration of the listener, if there is one.
  void Remove(const Listener& listener) {
    const auto found = std::find(listeners_.rbegin(), listeners_.rend(), listener);
    if (found != listeners_.rend()) listeners_.erase(std::next(found).base());
  }
  template <class T, class F>
    requires std::is_member_function_pointer_v<F>
  void Remove(const T& object, F method) {
    Remove(Listener(object, method));
  }

  void Clear() { listeners_.clear(); }
  size_t Count() const {
    return std::ranges::count_if(listeners_, [](const Listener& each) { return static_cast<bool>(each); });
  }

  void operator()(Args... args) const {
    for (const Listener& listener : std::vector(listeners_)) listener(args...);
  }

 private:
  std::vector<Listener> listeners_;
};

}  // namespace Engine
