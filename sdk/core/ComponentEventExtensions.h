#pragma once

#include <concepts>
#include <string>
#include <string_view>

#include "engine/core/Text.h"
#include "engine/scene/Component.h"
#include "sdk/core/EventDispatcher.h"

// The event bus as components use it. All components share the one bus, whichever of them is named first.
//
//   AddEventListener(this, "Paid", &Wallet::OnPaid);
//   AddEventListener(this, "Paid", {other, &Ledger::OnPaid});
//   DispatchEvent(this, "Paid", 25);
namespace Kivra::Core {
inline namespace ComponentEventExtensions {

// A text, or an enumeration value that stands for its member's name. For parameters only: it does not copy a text.
class EventName {
 public:
  template <std::convertible_to<std::string_view> T>
  EventName(const T& text) : text_(text) {}
  template <class E>
    requires std::is_enum_v<E>
  EventName(E eventId) : memberName_(ToText(eventId)), text_(memberName_) {}
  EventName(const EventName&) = delete;

  std::string_view Text() const { return text_; }

 private:
  std::string memberName_;
  std::string_view text_;
};

inline void AddEventListener(const Component*, const EventName& name, const EventListener& listener) {
  EventDispatcher::Instance()->AddListener(name.Text(), listener);
}

inline void RemoveEventListener(const Component*, const EventName& name, const EventListener& listener) {
  EventDispatcher::Instance()->RemoveListener(name.Text(), listener);
}

template <class T, class Method>
  requires std::is_member_function_pointer_v<Method>
void AddEventListener(T* component, const EventName& name, Method method) {
  AddEventListener(component, name, EventListener(component, method));
}

template <class T, class Method>
  requires std::is_member_function_pointer_v<Method>
void RemoveEventListener(T* component, const EventName& name, Method method) {
  RemoveEventListener(component, name, EventListener(component, method));
}

inline void RemoveAllEventListeners(const Component*, const EventName& name) {
  EventDispatcher::Instance()->RemoveAllListeners(name.Text());
}

template <class... Values>
void DispatchEvent(const Component*, const EventName& name, const Values&... values) {
  EventDispatcher::Instance()->Dispatch(name.Text(), values...);
}

inline bool HasEventListeners(const Component*, const EventName& name) {
  return EventDispatcher::Instance()->HasListeners(name.Text());
}

inline int GetEventListenerCount(const Component*, const EventName& name) {
  return EventDispatcher::Instance()->GetListenerCount(name.Text());
}

}  // namespace ComponentEventExtensions
}  // namespace Kivra::Core
