#pragma once

#include <functional>
#include <initializer_list>
#include <map>
#include <mutex>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "sdk/core/EventListener.h"

namespace Kivra::Core {

// The event bus: listeners by name, called in the order of registration. Usable from any thread.
// Components reach it through ComponentEventExtensions.h.
class EventDispatcher {
 public:
  static EventDispatcher* Instance();

  // `AddListener("Paid", {this, &Wallet::OnPaid})`. A listener goes away with its object.
  void AddListener(std::string_view name, const EventListener& listener);
  void RemoveListener(std::string_view name, const EventListener& listener);
  void RemoveAllListeners(std::string_view name);
  void RemoveAllListeners();

  // Calls those that listened when the dispatch began. A listener that throws, or whose parameter types are not exactly
  // those of the values, is logged and the others still run.
  template <class... Values>
  void Dispatch(std::string_view name, const Values&... values) {
    Deliver(name, {&typeid(Payload<Values>)...},
            [&](const EventListener& listener) { return listener.TryCall<Payload<Values>...>(AsPayload(values)...); });
  }

  bool HasListeners(std::string_view name) { return GetListenerCount(name) > 0; }
  int GetListenerCount(std::string_view name);

 private:
  using PayloadTypes = std::initializer_list<const std::type_info*>;

  template <class T>
  static decltype(auto) AsPayload(const T& value) {
    if constexpr (std::is_same_v<T, Payload<T>>) {
      return value;
    } else {
      return std::string(value);
    }
  }

  template <class F>
  void Deliver(std::string_view name, PayloadTypes types, const F& tryCall) {
    for (const EventListener& listener : Snapshot(name)) {
      try {
        if (!tryCall(listener)) ReportWrongKind(name, types);
      } catch (...) {
        ReportCurrentException(name);
      }
    }
  }

  std::vector<EventListener> Snapshot(std::string_view name);
  std::vector<EventListener>* LiveListeners(std::string_view name);
  static void ReportWrongKind(std::string_view name, PayloadTypes types);
  static void ReportCurrentException(std::string_view name);

  std::mutex _lock;
  std::map<std::string, std::vector<EventListener>, std::less<>> _eventListeners;
};

}  // namespace Kivra::Core
