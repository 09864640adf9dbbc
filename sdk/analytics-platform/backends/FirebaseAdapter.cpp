/*
 * Shares one dependency check among the callers that ask while it runs, then tells them all the
 * outcome. TryCall queues the caller and starts the check; OnDependenciesChecked prepares
 * collection, answers the queue and asks for the instance id, which OnInstanceId stores and passes
 * on. A failed check leaves no instance, so the next TryCall tries again.
 */
#include "sdk/analytics-platform/backends/FirebaseAdapter.h"

#include "sdk/analytics-platform/AnalyticsInstance.h"
#include "sdk/analytics-platform/PlatformLog.h"

namespace Kivra::AnalyticsPlatform {

using Services::AnalyticsService;
using Services::DependencyStatus;

void FirebaseAdapter::Initialize() {
  PlatformLog.Info("[Kivra] Register FirebaseAdapter");
  AnalyticsPlatformInstance::Register(std::make_shared<FirebaseAdapter>());
}

void FirebaseAdapter::TryCall(Action<bool> onInitSuccess) {
  PlatformLog.Info("TryCall: {}", ToText(AnalyticsPlatform()));
  if (HasInstance()) {
    KivraLogger::LogInfo("[Kivra] Instance already exists. Call event");
    return onInitSuccess(true);
  }
  // Queued before Init, so that this caller is answered even if the check reports back at once or
  // throws.
  OnInitSuccessEvent.Add(std::move(onInitSuccess));
  if (_isInitializing) return KivraLogger::LogInfo("[Kivra] Instance is initializing. Push event to pending stack");

  KivraLogger::LogInfo("[Kivra] Initializing Firebase Instance");
  _isInitializing = true;
  try {
    Init();
  } catch (const std::exception& error) {
    KivraLogger::LogError(fmt::format("[Kivra] Firebase initialization failed:{}", error.what()));
    _isInitializing = false;
    OnInitSuccessEvent.Answer(false);
  }
}

void FirebaseAdapter::Init() {
  PlatformLog.Info("[Kivra] Initializing Firebase Instance");
  AnalyticsService::Current().CheckDependencies({this, &FirebaseAdapter::OnDependenciesChecked});
}

void FirebaseAdapter::OnDependenciesChecked(DependencyStatus status) {
  PlatformLog.Info("FirebaseApp.CheckAndFixDependenciesAsync: {}", ToText(status));
  // Cleared first, so that a waiter who asks again starts a new check instead of waiting for this one.
  _isInitializing = false;
  if (status != DependencyStatus::Available) {
    OnInitSuccessEvent.Answer(false);
    return PlatformLog.Info("[Kivra] Could not resolve all Firebase dependencies: {}", ToText(status));
  }
  _firebaseInstance = &AnalyticsService::Current();
  PlatformLog.Info("[Kivra] Firebase Instance Created");
  // Built before the waiters run, so that the last step needs no member of this object. A waiter
  // may dispose of the registry, and with it the last reference to this adapter.
  const Action<const std::string&> onId{this, &FirebaseAdapter::OnInstanceId};
  // The waiters are answered after this, so they find collection already prepared.
  AnalyticsInstance::PrepareForInit();
  OnInitSuccessEvent.Answer(true);
  AnalyticsInstance::GetInstanceId(onId);
}

void FirebaseAdapter::OnInstanceId(const std::string& id) {
  _firebaseInstanceId = id;
  // Id and flag are both updated before the answer, so a callback that asks again gets the id at
  // once.
  _isWaitingForInstanceId = false;
  PlatformLog.Info("[Kivra] Firebase Instance ID: {}", id);
  OnSetFirebaseInstanceId.Answer(id);
  PlatformLog.Info("[Kivra] Firebase Available!");
}

void FirebaseAdapter::TryGetInstanceId(Action<const std::string&> onSuccess) {
  PlatformLog.Info("TryGetInstanceId: {}", _firebaseInstanceId);
  if (!_firebaseInstanceId.empty() || _isWaitingForInstanceId) return onSuccess(_firebaseInstanceId);
  _isWaitingForInstanceId = true;
  OnSetFirebaseInstanceId.Add(std::move(onSuccess));
}

void FirebaseAdapter::Dispose() {
  // The service is not owned, so only the pointer is dropped. Callbacks still waiting are
  // forgotten without an answer, and a later TryCall starts a fresh check.
  _firebaseInstance = nullptr;
  _firebaseInstanceId.clear();
  _isWaitingForInstanceId = _isInitializing = false;
  OnInitSuccessEvent.Clear();
  OnSetFirebaseInstanceId.Clear();
}

}  // namespace Kivra::AnalyticsPlatform
