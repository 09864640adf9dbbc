/*
 * Holds a single messaging adapter per run and delays its permission request until the remote
 * config answers. If no adapter is registered by then, the request does nothing.
 */
#include "sdk/analytics-platform/MessagingInstance.h"

#include "engine/core/PerRun.h"
#include "sdk/analytics-platform/remote/RemoteConfigInstance.h"
#include "sdk/core/KivraLogger.h"

namespace Kivra::AnalyticsPlatform::MessagingInstance {
namespace {

struct State {
  std::shared_ptr<IMessagingAdapter> _messagingAdapter;
};

auto& Adapter() { return PerRun<State>()._messagingAdapter; }

// RequestPermission looks the adapter up when it runs, so one registered after this call is still
// used.
void StartInit() { RemoteConfigInstance::TryCall(&RequestPermission); }

}  // namespace

void Initialize() { StartInit(); }

void RegisterAdapter(std::shared_ptr<IMessagingAdapter> adapter) {
  if (Adapter()) return Log::Error("Messaging adapter already registered");
  KivraLogger::LogInfo("[Kivra] RegisterMessagingAdapter " + ToText(adapter->AnalyticsPlatform()), "Messaging");
  Adapter() = std::move(adapter);
}

void RequestPermission() {
  if (Adapter()) Adapter()->RequestPermission();
}

void Dispose() {
  if (const auto adapter = std::exchange(Adapter(), nullptr)) adapter->Dispose();
}

}  // namespace Kivra::AnalyticsPlatform::MessagingInstance
