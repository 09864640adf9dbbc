/*
 * Formats each tracking call as text with colour tags and hands it to KivraLogger as a debug line.
 */
#include "sdk/analytics-platform/backends/DummyTrackingAdapter.h"

#include "sdk/core/KivraLogger.h"

namespace Kivra::Analytics {

void DummyTrackingAdapter::Init(std::shared_ptr<AnalyticsConfigSDK>) {
  KivraLogger::LogDebug("DummyTrackingAdapter Init");
}

// Builds one log entry for each event: the name first, then a line for each parameter in the order
// given.
void DummyTrackingAdapter::LogEvent(const std::string& eventName, const EventPairs& parameters) {
  std::string line = fmt::format("DummyTrackingAdapter LogEvent: <color=#FF00FF>{}</color>", eventName);
  for (const auto& [name, value] : parameters) {
    line += fmt::format("\n<color=#00FF00>{} : {}</color>", name, value.Text());
  }
  KivraLogger::LogDebug(line);
}

void DummyTrackingAdapter::SetUserProperty(const std::string& key, const OptionalText& value) {
  // A missing value is shown as empty text, so in the log it looks the same as one that is set but
  // empty.
  KivraLogger::LogDebug(
      fmt::format("DummyTrackingAdapter SetUserProperty: <color=#FF00FF>{} : {}</color>", key, value.value_or("")));
}

}  // namespace Kivra::Analytics
