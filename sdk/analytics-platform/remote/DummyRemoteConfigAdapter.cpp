/*
 * Answers lookups from local defaults alone, and can hand those defaults over to another backend.
 */
#include "sdk/analytics-platform/remote/DummyRemoteConfigAdapter.h"

#include "sdk/analytics-platform/PlatformLog.h"

namespace Kivra::AnalyticsPlatform {

void DummyRemoteConfigAdapter::Fetch() {
  PlatformLog.Info("[Kivra] DummyRemoteConfigAdapter Fetch");
  // Reports from inside Fetch, so the callback must be set before Fetch is called.
  OnFetchSuccess(false);
}

void DummyRemoteConfigAdapter::AddDefault(const std::string& key, Default defaultValue) {
  _defaultValues[key] = std::move(defaultValue);
}

// The decoder goes unused because the defaults are already typed objects.
std::any DummyRemoteConfigAdapter::GetValue(const std::string& key, Decoder) {
  const auto found = _defaultValues.find(key);
  return found == _defaultValues.end() ? std::any() : found->second.value;
}

void DummyRemoteConfigAdapter::MoveDefaultsTo(IRemoteConfigAdapter& other) {
  // The exchange empties the map before the loop, so a second call has nothing to pass on.
  for (const auto& [key, defaultValue] : std::exchange(_defaultValues, {})) other.AddDefault(key, defaultValue);
}

}  // namespace Kivra::AnalyticsPlatform
