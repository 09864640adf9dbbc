/*
 * Turns an event value of whatever kind into text, and makes sure that a parameter list names each
 * parameter once before an EventMap can hold it.
 */
#include "sdk/analytics-platform/tracking/EventParameters.h"

#include <stdexcept>

namespace Kivra::Analytics {

std::string EventValue::Text() const {
  struct {
    std::string operator()(std::nullptr_t) const { return ""; }
    std::string operator()(const std::string& text) const { return text; }
    std::string operator()(bool flag) const { return ToText(flag); }
    std::string operator()(int64_t number) const { return std::to_string(number); }
    std::string operator()(float number) const { return ToText(number); }
    std::string operator()(double number) const { return ToText(number); }
    std::string operator()(const Member& member) const { return member.name; }
  } textOf;
  return std::visit(textOf, held);
}

EventMap::EventMap(EventPairs pairs) : pairs_(std::move(pairs)) {
  // Each name is counted over the whole list, itself included, so 1 is the normal result and 2
  // already means a repeat.
  for (const EventParameter& parameter : pairs_) {
    if (std::ranges::count(pairs_, parameter.name, &EventParameter::name) > 1) {
      throw std::invalid_argument("The event parameter \"" + parameter.name + "\" is given twice");
    }
  }
}

}  // namespace Kivra::Analytics
