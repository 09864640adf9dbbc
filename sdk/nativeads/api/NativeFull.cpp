#include "sdk/nativeads/api/NativeFull.h"

#include <utility>

#include "engine/platform/Log.h"

namespace Kivra::Mediation::AdmobNative::Api {

void NativeFull::Load(const std::string& adUnitId, const AdRequest& request, const LoadCallback<NativeFull>& callback) {
  LoadWith(
      callback, [](IClientFactory& factory) { return factory.BuildNativeFullClient(); },
      [&](INativeFullClient& client) {
        client.CreateNativeFull();
        client.LoadAd(adUnitId, request);
      });
}

void NativeFull::RegisterAdEvents() {
  NativeAd::RegisterAdEvents();
  RelayFullScreenContent(*this);
}

bool NativeFull::IsAdAvailable() const {
  const std::lock_guard lock(_lockObject);
  return _client && _client->IsAdAvailable() && !_isLoading;
}

bool NativeFull::IsVisible() const {
  const std::lock_guard lock(_lockObject);
  return _client && _client->IsVisible();
}

std::string NativeFull::GetAdUnitID() const {
  const auto client = Client();
  return client ? client->GetAdUnitID() : "";
}

std::optional<ResponseInfo> NativeFull::GetResponseInfo() const {
  const auto client = Client();
  if (!client) return std::nullopt;
  return ResponseInfo(client->GetResponseInfoClient());
}

void NativeFull::Show() {
  if (CanShowAd()) Attempt("Error showing ad: ", &INativeFullClient::Show);
}

void NativeFull::ShowDelay(int64_t milliseconds) {
  if (!CanShowAd()) return;
  Attempt("Error showing delayed ad: ", [&](INativeFullClient& client) { client.ShowDelay(milliseconds); });
}

void NativeFull::StartCountdown() { Attempt("Error starting countdown: ", &INativeFullClient::StartCountdown); }
void NativeFull::Hide() { Attempt("Error hiding ad: ", &INativeFullClient::Hide); }

void NativeFull::Reload(const std::string& adUnitId, const AdRequest& request) {
  const auto pin = Pin();
  std::unique_lock lock(_lockObject);
  if (!_client) return Log::Error("Client is null. Cannot reload ad.");
  if (std::exchange(_isLoading, true)) return Log::Warning("Ad is already loading. Skipping reload request.");

  lock.unlock();
  Attempt("Error reloading ad: ", [&](INativeFullClient& client) { client.LoadAd(adUnitId, request); });
  lock.lock();
  _isLoading = false;
}

void NativeFull::Destroy() {
  const auto pin = Pin();
  const std::lock_guard lock(_lockObject);
  Attempt("Error destroying ad: ", &INativeFullClient::DestroyNativeFull);
  _client = nullptr;
  _isLoading = false;
}

std::shared_ptr<INativeFullClient> NativeFull::Client() const {
  const std::lock_guard lock(_lockObject);
  return _client;
}

void NativeFull::Attempt(const char* errorPrefix, const std::function<void(INativeFullClient&)>& call) {
  try {
    if (const auto client = Client()) call(*client);
  } catch (const std::exception& error) {
    Log::Error("{}{}", errorPrefix, error.what());
  }
}

}  // namespace Kivra::Mediation::AdmobNative::Api
