#include "sdk/nativeads/api/NativeMultiIdBanner.h"

namespace Kivra::Mediation::AdmobNative::Api {

bool NativeMultiIdBanner::Load(const std::string& adUnitId1, const std::string& adUnitId2, const AdRequest& request,
                               const Options& options, const LoadCallback<NativeMultiIdBanner>& callback) {
  return LoadWith(
      callback, [&](IClientFactory& factory) { return factory.BuildNativeMultiIdBannerClient(options); },
      [&](INativeMultiIdBannerClient& client) {
        if (options.UseFakeCollapseButton) client.UseFakeCollapseButton(true);
        client.CreateNativeBannerDouble();
        client.LoadAds(adUnitId1, adUnitId2, request);
      });
}

void NativeMultiIdBanner::Refresh(const AdRequest& request) {
  const auto pin = Pin();
  if (_client) _client->Refresh(request);
}

void NativeMultiIdBanner::SetExpand(bool expanded) {
  if (_client) _client->SetExpand(expanded);
}

void NativeMultiIdBanner::SetCloseButtonVisible(bool visible) {
  if (_client) _client->SetCloseButtonVisible(visible);
}

void NativeMultiIdBanner::UseFakeCollapseButton(bool isUse) {
  if (_client) _client->UseFakeCollapseButton(isUse);
}

void NativeMultiIdBanner::UseMultipleExpanded(bool isUse) {
  if (_client) _client->UseMultipleExpanded(isUse);
}

}  // namespace Kivra::Mediation::AdmobNative::Api
