/*
 * Keeps the platform adapters in a per-run list and passes a request to each in registration
 * order. Each answer is wrapped so that it carries the platform of the adapter that gave it, since
 * the adapters' own callbacks do not name it. Lookups by platform search the same list.
 */
#include "sdk/analytics-platform/AnalyticsPlatformInstance.h"

#include <algorithm>
#include <vector>

#include "engine/core/PerRun.h"
#include "sdk/analytics-platform/PlatformLog.h"

namespace Kivra::AnalyticsPlatform::AnalyticsPlatformInstance {
namespace {

struct Registry {
  std::vector<std::shared_ptr<IAnalyticsPlatformAdapter>> _adapters;
};

auto& Adapters() { return PerRun<Registry>()._adapters; }

bool WarnIfNoneRegistered() {
  if (Adapters().empty()) PlatformLog.Warning("[Kivra] No analytics platform adapter registered");
  return Adapters().empty();
}

}  // namespace

void Register(std::shared_ptr<IAnalyticsPlatformAdapter> adapter) {
  // Compares pointers, not platforms: two separate adapters for Firebase would both be accepted,
  // and GetInstance would return the earlier one.
  if (std::ranges::count(Adapters(), adapter)) {
    return PlatformLog.Error("AnalyticsPlatform adapter already registered");
  }
  PlatformLog.Info("[Kivra] RegisterAnalyticsPlatformAdapter {}", ToText(adapter->AnalyticsPlatform()));
  Adapters().push_back(std::move(adapter));
}

bool HasInstance(EAnalyticsPlatform platform) { return GetInstance(platform) != nullptr; }

std::shared_ptr<IAnalyticsPlatformAdapter> GetInstance(EAnalyticsPlatform platform) {
  const auto found = std::ranges::find(Adapters(), platform, &IAnalyticsPlatformAdapter::AnalyticsPlatform);
  return found == Adapters().end() ? nullptr : *found;
}

void TryCall(Action<EAnalyticsPlatform> onInitSuccess) {
  if (WarnIfNoneRegistered()) return onInitSuccess(EAnalyticsPlatform::Dummy);
  // Works on a copy, since a callback may register an adapter or dispose of them all while the
  // loop runs. The copied pointers also keep the adapters alive until it ends.
  for (const auto& adapter : std::vector(Adapters())) {
    const EAnalyticsPlatform platform = adapter->AnalyticsPlatform();
    PlatformLog.Info("TryCall: {}", ToText(platform));
    // The success flag is dropped here; HasInstance() on the adapter itself tells whether the
    // platform is up.
    adapter->TryCall([onInitSuccess, platform](bool) { onInitSuccess(platform); });
  }
}

void TryGetInstanceId(Action<const std::string&, EAnalyticsPlatform> callback) {
  if (WarnIfNoneRegistered()) return callback("", EAnalyticsPlatform::Dummy);
  for (const auto& adapter : std::vector(Adapters())) {
    const EAnalyticsPlatform platform = adapter->AnalyticsPlatform();
    PlatformLog.Info("TryGetInstanceId: {}", ToText(platform));
    adapter->TryGetInstanceId([callback, platform](const std::string& id) { callback(id, platform); });
  }
}

void Dispose() {
  for (const auto& adapter : std::exchange(Adapters(), {})) adapter->Dispose();
}

}  // namespace Kivra::AnalyticsPlatform::AnalyticsPlatformInstance
