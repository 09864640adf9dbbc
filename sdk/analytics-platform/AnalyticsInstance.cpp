/*
 * Forwards collection calls to the one registered adapter and keeps it, with the queued actions,
 * in state that belongs to the current run. Actions from TryCall wait there until PrepareForInit,
 * which releases them even when no adapter is set.
 */
#include "sdk/analytics-platform/AnalyticsInstance.h"

#include "engine/core/PerRun.h"
#include "sdk/analytics-platform/PlatformLog.h"
#include "sdk/analytics-platform/Waiters.h"

namespace Kivra::AnalyticsPlatform::AnalyticsInstance {
namespace {

struct State {
  std::shared_ptr<IAnalyticsAdapter> _analyticsAdapter;
  Waiters<> PrepareForInitCallback;
};

auto& Adapter() { return PerRun<State>()._analyticsAdapter; }

}  // namespace

void RegisterAdapter(std::shared_ptr<IAnalyticsAdapter> adapter) {
  if (Adapter()) return Log::Error("Analytics adapter already registered");
  PlatformLog.Info("[Kivra] RegisterAnalyticsAdapter {}", ToText(adapter->AnalyticsPlatform()));
  Adapter() = std::move(adapter);
}

void TryCall(Action<> onPrepareForInit) { PerRun<State>().PrepareForInitCallback.Add(std::move(onPrepareForInit)); }

void PrepareForInit() {
  // The adapter goes first, so the queued actions run after its own preparation.
  if (Adapter()) Adapter()->PrepareForInit();
  PerRun<State>().PrepareForInitCallback.Answer();
}

void GetInstanceId(Action<const std::string&> onId) {
  if (!Adapter()) return onId("");
  Adapter()->GetInstanceId(std::move(onId));
}

void Dispose() {
  // The slot is emptied before the adapter is told, so a second Dispose finds nothing to do.
  if (const auto adapter = std::exchange(Adapter(), nullptr)) adapter->Dispose();
}

}  // namespace Kivra::AnalyticsPlatform::AnalyticsInstance
