#pragma once

#include <concepts>
#include <initializer_list>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "engine/core/Text.h"
#include "sdk/analytics-platform/tracking/TrackingVocabulary.h"

namespace Kivra::Analytics {

// Sinks tell a missing text from an empty one.
using OptionalText = std::optional<std::string>;

// A literal name, or the name of a member of the vocabulary.
template <class Vocabulary>
struct TrackingName {
  TrackingName(Vocabulary member) : text(ToText(member)) {}
  TrackingName(const char* literal) : text(literal) {}
  TrackingName(std::string literal) : text(std::move(literal)) {}

  std::string text;
};

// The value of an event's parameter. An enum keeps both its name and its number, since sinks differ in what they send.
struct EventValue {
  struct Member {
    std::string name;
    int64_t number;
  };

  EventValue(std::nullptr_t = nullptr) {}
  EventValue(const char* text) : held(std::string(text)) {}
  EventValue(std::string text) : held(std::move(text)) {}
  EventValue(const OptionalText& text) {
    if (text) held = *text;
  }
  EventValue(bool flag) : held(flag) {}
  EventValue(float number) : held(number) {}
  EventValue(double number) : held(number) {}
  EventValue(std::integral auto number) : held(static_cast<int64_t>(number)) {}
  template <class E>
    requires std::is_enum_v<E>
  EventValue(E member) : held(Member{ToText(member), static_cast<int64_t>(member)}) {}

  bool IsNull() const { return std::holds_alternative<std::nullptr_t>(held); }
  std::string Text() const;  // A member's name, "True" or "False", a number; empty for null.

  std::variant<std::nullptr_t, std::string, bool, int64_t, float, double, Member> held;
};

struct EventParameter {
  EventParameter(TrackingName<TrackingParam> key, EventValue content)
      : name(std::move(key.text)), value(std::move(content)) {}

  std::string name;
  EventValue value;
};

// Parameters in order; a name may repeat.
using EventPairs = std::vector<EventParameter>;

// Parameters in order, each name once: a repeated one throws `std::invalid_argument`.
class EventMap {
 public:
  explicit EventMap(EventPairs pairs);
  EventMap(std::initializer_list<EventParameter> pairs) : EventMap(EventPairs(pairs)) {}

  const EventPairs& Pairs() const { return pairs_; }

 private:
  EventPairs pairs_;
};

}  // namespace Kivra::Analytics
