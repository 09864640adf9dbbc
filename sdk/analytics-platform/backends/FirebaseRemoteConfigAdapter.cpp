/*
 * Serves remote values from the platform's service, with local defaults to fall back on. Fetch
 * starts a routine that downloads and then activates the values, and reports the outcome through
 * OnFetchSuccess. IsFetchSuccess links the two halves: until activation has succeeded, GetValue
 * answers from the defaults alone, and afterwards it decodes remote JSON and keeps the result in
 * _cache. The raw getters at the end go directly to the service, past the flag, the defaults and
 * the cache.
 */
#include "sdk/analytics-platform/backends/FirebaseRemoteConfigAdapter.h"

#include "engine/core/Scheduler.h"
#include "engine/platform/Alert.h"
#include "engine/platform/Storage.h"
#include "sdk/analytics-platform/PlatformLog.h"
#include "sdk/analytics-platform/remote/RemoteConfigInstance.h"
#include "services/remote/RemoteValueService.h"

namespace Kivra::AnalyticsPlatform {
namespace {

using Services::RemoteValueService;

constexpr int TIMEOUT_SECONDS = 5;

// Where a routine receives the first answer, which may come after it has stopped waiting.
struct Reply : Object {
  Action<bool> Receiver() {
    // The first answer sticks because value_or prefers what is already held: after true from the
    // service, a late false from the timer computes true.value_or(false) and stores true again.
    return {this, [this](bool answer) { succeeded = succeeded.value_or(answer); }};
  }

  std::optional<bool> succeeded;
};

// Calls one of the service's getters through a member pointer. A throw is logged and becomes T{},
// which is 0, false or an empty text, so callers cannot tell a failure from such a value.
template <class T>
T ReadRaw(T (RemoteValueService::*get)(const std::string&) const, const std::string& key) {
  try {
    return (RemoteValueService::Current().*get)(key);
  } catch (const std::exception& error) {
    PlatformLog.Error("[Kivra] Firebase: Failed to load remote data: {}", error.what());
    return T{};
  }
}

}  // namespace

void FirebaseRemoteConfigAdapter::Initialize() {
  PlatformLog.Info("[Kivra] Register FirebaseRemoteConfigAdapter");
  RemoteConfigInstance::RegisterAdapter(std::make_shared<FirebaseRemoteConfigAdapter>());
}

void FirebaseRemoteConfigAdapter::Fetch() {
  // During a repeated fetch GetValue goes back to the defaults until the new values are active.
  IsFetchSuccess = false;
  Scheduler::Run(FetchAndReport(), this);
}

Routine FirebaseRemoteConfigAdapter::FetchAndReport() {
  try {
    co_await FetchAndActivate();
  } catch (const std::exception& error) {
    PlatformLog.Error("[Kivra] Firebase: Task was canceled: {}", error.what());
  }
  // Reached after success, after a timeout and after a caught exception, so the callback hears of
  // each outcome in one place.
  OnFetchSuccess(IsFetchSuccess);
}

Routine FirebaseRemoteConfigAdapter::FetchAndActivate() {
  PlatformLog.Info("Fetching Remote Config...");
  RemoteValueService& service = RemoteValueService::Current();
  // Zero asks for fresh values. With 3 days stored and a last fetch one day ago, 3 is passed on;
  // once three days have gone by, 0 is.
  const int maxCacheAgeDays =
      RemoteConfigInstance::ShouldFetchNow() ? 0 : Prefs::GetInt(RemoteConfigInstance::TimeExpireKey);

  Reply fetch;
  service.Fetch(maxCacheAgeDays, fetch.Receiver());
  // Started second, so that the answer wins when one long frame makes both due.
  Scheduler::AfterReal(TIMEOUT_SECONDS, std::bind_front(fetch.Receiver(), false));
  co_await Until([&] { return fetch.succeeded.has_value(); });
  // False comes from the service's own failure or from the timer. Both end the routine with
  // IsFetchSuccess still false and without an exception.
  if (!*fetch.succeeded) {
    PlatformLog.Warning("Remote Config fetch timed out after {} seconds.", TIMEOUT_SECONDS);
    co_return;
  }

  PlatformLog.Info("Fetch successful. Activating...");
  Reply activation;
  service.Activate(activation.Receiver());
  co_await Until([&] { return activation.succeeded.has_value(); });
  // FetchAndReport catches this, logs it and reports false.
  if (!*activation.succeeded) throw std::runtime_error("the fetched values could not be activated");
  PlatformLog.Info("Remote Config activated.");
  // Entries decoded after an earlier fetch are out of date now. They go before the flag lets
  // GetValue read the cache again.
  _cache.clear();
  IsFetchSuccess = true;
}

// With the defaults gone and the flag down, GetValue yields an empty std::any until defaults are
// added again.
void FirebaseRemoteConfigAdapter::Dispose() {
  _cache.clear();
  _defaultValues.clear();
  OnFetchSuccess = nullptr;
  IsFetchSuccess = false;
}

void FirebaseRemoteConfigAdapter::AddDefault(const std::string& key, Default defaultValue) {
  // Logged before the move below, which takes the contents out of defaultValue. A second default
  // for the same key replaces the first.
  PlatformLog.Info("Add {} to default {}", key, WithoutSecrets(defaultValue.toJson()));
  _defaultValues[key] = std::move(defaultValue);
}

std::any FirebaseRemoteConfigAdapter::GetValue(const std::string& key, Decoder decode) {
  if (!IsFetchSuccess) {
    PlatformLog.Info("{} not inited", key);
    return GetDefault(key);
  }
  // The std::any holds a shared_ptr, so everyone who asks for this key gets the same object and
  // sees changes made to it. Its type is that of the first decode.
  if (const auto cached = _cache.find(key); cached != _cache.end()) return cached->second;
  try {
    const std::string text = RemoteValueService::Current().GetText(key);
    // An empty text counts as no remote value. Defaults are not put into _cache, so the next
    // lookup asks the service again.
    if (text.empty()) return GetDefault(key);
    const std::any value = decode(text);
    PlatformLog.Info("{} loaded from remote {}", key, WithoutSecrets(text));
    return _cache[key] = value;
  } catch (const std::exception& error) {
    const Log::Audible audible;
    PlatformLog.Error("Failed to deserialize key {}: {}", key, error.what());
    // A text that fails to decode is not cached either, so each later lookup tries it again and
    // logs again.
    return GetDefault(key);
  }
}

std::any FirebaseRemoteConfigAdapter::GetDefault(const std::string& key) const {
  const auto found = _defaultValues.find(key);
  // The empty std::any makes Get return a null pointer.
  if (found == _defaultValues.end()) return {};
  PlatformLog.Info("{} fallback to default {}", key, WithoutSecrets(found->second.toJson()));
  return found->second.value;
}

std::optional<std::string> FirebaseRemoteConfigAdapter::GetString(const std::string& key) {
  std::string text = ReadRaw(&RemoteValueService::GetText, key);
  if (text.empty()) return std::nullopt;
  std::erase(text, '\r');
  return text;
}

int64_t FirebaseRemoteConfigAdapter::GetLong(const std::string& key) {
  return ReadRaw(&RemoteValueService::GetLong, key);
}

bool FirebaseRemoteConfigAdapter::GetBoolean(const std::string& key) {
  return ReadRaw(&RemoteValueService::GetBoolean, key);
}

double FirebaseRemoteConfigAdapter::GetDouble(const std::string& key) {
  return ReadRaw(&RemoteValueService::GetDouble, key);
}

}  // namespace Kivra::AnalyticsPlatform
