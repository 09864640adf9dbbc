#include "sdk/nativeads/api/NativeBanner.h"

#include "engine/platform/Log.h"

namespace Kivra::Mediation::AdmobNative::Api {

void NativeBanner::Load(const std::string& adUnitId, const AdRequest& request, const Options& options,
                        const LoadCallback<NativeBanner>& callback) {
  LoadWith(
      callback, [&](IClientFactory& factory) { return factory.BuildNativeBannerClient(options); },
      [&](INativeBannerClient& client) {
        client.CreateNativeBanner();
        client.LoadAd(adUnitId, request);
      });
}

bool NativeBanner::IsAdAvailable(const std::string& adUnitId) {
  if (!IsValidAdUnitId(adUnitId)) return false;
  IClientFactory& factory = NativeMobileAds::GetClientFactory();
  return factory.BuildNativeBannerClient(Position::Bottom, -1, -1, false, Layout::Default, -1)->IsAdAvailable(adUnitId);
}

void NativeBanner::Refresh(const std::string& adUnitId, const AdRequest& request) {
  if (!_client) return Log::Error("Client is null. No ad was loaded.");
  const auto pin = Pin();
  _client->Refresh(adUnitId, request);
}

void NativeBanner::SetExpanded(bool expanded) {
  if (_client) _client->SetExpanded(expanded);
}

void NativeBanner::SetCloseButtonEnabled(bool enabled) {
  if (_client) _client->SetCloseButtonEnabled(enabled);
}

std::optional<ResponseInfo> NativeBanner::GetResponseInfo() const {
  if (!_client) return std::nullopt;
  return ResponseInfo(_client->GetResponseInfoClient());
}

}  // namespace Kivra::Mediation::AdmobNative::Api
