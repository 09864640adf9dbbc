/*
 * Drives the fetch of remote configuration and releases those who wait for it. Initialize checks
 * the connection, waits for the analytics platform, and has the backend fetch; OnFetched then
 * answers the waiters in two stages, first for init and then for the finished fetch. All of this
 * shares one State per run. An adapter has to be registered before Initialize, which otherwise
 * installs the dummy, and RegisterAdapter refuses a second one.
 */
#include "sdk/analytics-platform/remote/RemoteConfigInstance.h"

#include "engine/platform/DateTime.h"
#include "engine/platform/Storage.h"
#include "sdk/analytics-platform/AnalyticsPlatformInstance.h"
#include "sdk/analytics-platform/PlatformLog.h"
#include "sdk/analytics-platform/Waiters.h"
#include "sdk/analytics-platform/remote/DebugConfigSDK.h"
#include "sdk/analytics-platform/remote/DummyRemoteConfigAdapter.h"
#include "sdk/core/SDKCore.h"
#include "sdk/core/WenqUtils.h"

namespace Kivra::AnalyticsPlatform::RemoteConfigInstance {
namespace {

struct State {
  std::shared_ptr<IRemoteConfigAdapter> _remoteConfigAdapter;
  // Collects the defaults that are added before an adapter is installed.
  DummyRemoteConfigAdapter standBy;
  // Several platforms may answer, but the backend is to be asked once per StartInit.
  bool hasAskedBackend = false;
  // Set when the fetch ends, and also by a report that the device is offline.
  bool IsInited = false;
  bool IsFetchSuccess = false;
  // Set by OnFetched alone, so being offline does not count as done.
  bool IsFetchDone = false;
  Waiters<> OnWaitInit;
  Waiters<> OnWaitFetchDone;
};

State& Hub() { return PerRun<State>(); }

void Install(std::shared_ptr<IRemoteConfigAdapter> adapter) {
  // Without this step, sections registered early would lose their defaults, because Backend()
  // stops returning the stand-by once an adapter is in place.
  Hub().standBy.MoveDefaultsTo(*adapter);
  Hub()._remoteConfigAdapter = std::move(adapter);
}

// The id is logged before the output goes off, since that is how a tester finds it.
void CheckUpDebugger() {
  DebugConfigSDK::Instance()->ForceFetch();
  // ForceFetch may have swapped the shared object, so it is asked for again here; a pointer taken
  // earlier could show the old settings.
  const auto config = DebugConfigSDK::Instance();
  const std::string advertisingId = WenqUtils::GetAdvertisingId();
  PlatformLog.Info("DebugConfigSDK: {} \n {}", advertisingId, ToJsonText(*config));
  Log::SetEnabled(config->EnableDebug && WenqUtils::IsListed(advertisingId, config->TestingIDs));
}

// Runs after CheckUpDebugger has refreshed DebugConfigSDK, so the expiry stored is the one just
// fetched. A storage error is caught here because it would otherwise leave OnFetched before the
// fetch waiters are answered.
void SaveLastFetchDate() {
  try {
    Prefs::SetString(LastFetchDateKey, DateTime::UtcNow().Format(DateFormat));
    Prefs::SetInt(TimeExpireKey, DebugConfigSDK::Instance()->CacheExpirationDays);
  } catch (const std::exception& error) {
    PlatformLog.Error("[Kivra] The fetch date could not be stored: {}", error.what());
  }
}

void BecomeInited() {
  // Set before the waiters run, so that a TryWait made from inside one of them runs at once
  // instead of queueing.
  Hub().IsInited = true;
  Hub().OnWaitInit.Answer();
  // Comes after the waiters, so what they log is written before the output may go off.
  CheckUpDebugger();
}

void OnFetched(bool success) {
  PlatformLog.Info("[Kivra] OnFetched");
  // The init waiters run in here, before the result is stored, so an action given to TryWait still
  // reads IsFetchSuccess() as false.
  BecomeInited();
  PlatformLog.Info("[Kivra] Fetch {}", success ? "Success" : "Failed");
  Hub().IsFetchSuccess = success;
  if (success) SaveLastFetchDate();
  // The result and the fetch date are in place by now, so waiters on the finished fetch can rely
  // on both.
  Hub().IsFetchDone = true;
  Hub().OnWaitFetchDone.Answer();
}

void OnAnalyticsPlatformInit(EAnalyticsPlatform platform) {
  // The copy keeps the backend alive during Fetch, even if a callback disposes of the hub
  // meanwhile.
  const auto backend = Hub()._remoteConfigAdapter;
  if (!backend) return;
  const EAnalyticsPlatform served = backend->AnalyticsPlatform();
  PlatformLog.Info("OnAnalyticsPlatformInit: {} || {}", ToText(platform), ToText(served));

  const bool canFetch = served == platform || served == EAnalyticsPlatform::Dummy;
  // The exchange is evaluated only when canFetch holds, so an answer from an unrelated platform
  // does not use up the one request.
  if (!canFetch || std::exchange(Hub().hasAskedBackend, true)) return;
  PlatformLog.Info("OnAnalyticsPlatformFetching: {}", ToText(platform));
  // Must precede Fetch, since the dummy reports before its Fetch returns.
  backend->SetCallback(&OnFetched);
  backend->Fetch();
}

void StartInitInternal() {
  PlatformLog.Info("[Kivra] StartInitInternal");
  AnalyticsPlatformInstance::TryCall(&OnAnalyticsPlatformInit);
}

// Offline, the init waiters are released while those of TryCall go on waiting. A report of a
// connection still leads to the fetch.
void OnConnectionReport(bool isConnected) {
  if (isConnected) return StartInitInternal();
  Hub().IsFetchSuccess = false;
  BecomeInited();
  PlatformLog.Warning("[Kivra] No internet connection");
}

void StartInit() {
  State& hub = Hub();
  hub.IsInited = hub.IsFetchSuccess = hub.hasAskedBackend = false;
  if (!hub._remoteConfigAdapter) {
    PlatformLog.Warning("[Kivra] RemoteConfigAdapter is Dummy");
    Install(std::make_shared<DummyRemoteConfigAdapter>());
  }
  if (SDKCore::CheckInternetConnection()) {
    PlatformLog.Info("[Kivra] Internet connection established");
    StartInitInternal();
  } else {
    PlatformLog.Warning("[Kivra] No internet connection");
    SDKCore::WaitCheckInternetConnection(&OnConnectionReport);
  }
}

}  // namespace

void RegisterAdapter(std::shared_ptr<IRemoteConfigAdapter> adapter) {
  if (const auto& installed = Hub()._remoteConfigAdapter) {
    return PlatformLog.Error("RemoteConfig adapter already registered {}", ToText(installed->AnalyticsPlatform()));
  }
  PlatformLog.Info("[Kivra] RegisterRemoteConfigAdapter {}", ToText(adapter->AnalyticsPlatform()));
  Install(std::move(adapter));
}

void Initialize() {
  PlatformLog.Info("[Kivra] Initialize RemoteConfig");
  StartInit();
}

void Dispose() {
  State& hub = Hub();
  hub.IsInited = hub.IsFetchSuccess = false;
  hub.OnWaitInit.Clear();
  // Has to come before the pointer is cleared, or Backend() would pick the stand-by. With no
  // adapter installed it is the stand-by that loses its defaults.
  Backend().Dispose();
  hub._remoteConfigAdapter = nullptr;
}

void TryCall(Action<> action) { IsFetchDone() ? action() : Hub().OnWaitFetchDone.Add(std::move(action)); }
void TryWait(Action<> action) { IsInited() ? action() : Hub().OnWaitInit.Add(std::move(action)); }

bool IsInited() { return Hub().IsInited; }
bool IsFetchSuccess() { return Hub().IsFetchSuccess; }
bool IsFetchDone() { return Hub().IsFetchDone; }

// The stored date stops at the hour, so a fetch at 10:59 counts as one at 10:00, and a one-day
// expiry is reached 23 hours and 1 minute later. A missing or unreadable date counts as due.
bool ShouldFetchNow() {
  const std::optional<DateTime> lastFetch = DateTime::Parse(Prefs::GetString(LastFetchDateKey), DateFormat);
  if (!lastFetch) return true;
  // The division is done in double to keep parts of a day: 36 hours give 1.5, which meets an
  // expiry of 1 but not of 2.
  const double days = static_cast<double>(DateTime::UtcNow().ticks - lastFetch->ticks) / DateTime::TICKS_PER_DAY;
  return days >= Prefs::GetInt(TimeExpireKey);
}

// Ask again rather than keep the reference: installing an adapter changes the answer, and Dispose
// releases the hub's hold on the installed one.
IRemoteConfigAdapter& Backend() {
  State& hub = Hub();
  return hub._remoteConfigAdapter ? *hub._remoteConfigAdapter : hub.standBy;
}

}  // namespace Kivra::AnalyticsPlatform::RemoteConfigInstance
