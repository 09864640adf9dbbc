#pragma once

#include "sdk/analytics-platform/remote/IRemoteConfigAdapter.h"

// The hub of remote configuration. Once a run it waits for a connection and for the analytics platform, then fetches.
namespace Kivra::AnalyticsPlatform::RemoteConfigInstance {

inline constexpr char DateFormat[] = "yyyy-MM-dd-HH";
inline constexpr char LastFetchDateKey[] = "Kivra_Remote_LastFetchDate";
inline constexpr char TimeExpireKey[] = "Kivra_Remote_TimeExpire";

void RegisterAdapter(std::shared_ptr<IRemoteConfigAdapter> adapter);
void Initialize();
void Dispose();  // Leaves `IsFetchDone` and those waiting for it as they are.

// Runs the action when the fetch has ended, well or badly, or at once if it has. Offline, it does not end.
void TryCall(Action<> action);
// The same, but the first report that the device is offline also counts.
void TryWait(Action<> action);

bool IsInited();
bool IsFetchSuccess();
bool IsFetchDone();
bool ShouldFetchNow();  // The last successful fetch is too old for the platform's cache to do.

// The installed backend. Until there is one, a stand-by keeps the defaults for it.
IRemoteConfigAdapter& Backend();

template <class T>
void Add(const std::string& key, std::shared_ptr<T> defaultValue) {
  Backend().Add(key, std::move(defaultValue));
}
template <class T>
std::shared_ptr<T> Get(const std::string& key) {
  return Backend().Get<T>(key);
}
inline int64_t GetLong(const std::string& key) { return Backend().GetLong(key); }
inline std::optional<std::string> GetString(const std::string& key) { return Backend().GetString(key); }
inline bool GetBoolean(const std::string& key) { return Backend().GetBoolean(key); }
inline double GetDouble(const std::string& key) { return Backend().GetDouble(key); }

}  // namespace Kivra::AnalyticsPlatform::RemoteConfigInstance
