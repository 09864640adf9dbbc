#include "sdk/nativeads/api/NativeImmersive.h"

namespace Kivra::Mediation::AdmobNative::Api {

void NativeImmersive::Load(const std::string& adUnitId, const AdRequest& request, const Options& options,
                           const LoadCallback<NativeImmersive>& callback) {
  LoadWith(
      callback, [&](IClientFactory& factory) { return factory.BuildNativeImmersiveClient(options); },
      [&](INativeImmersiveClient& client) {
        client.CreateNativeImmersive();
        client.LoadAd(adUnitId, request);
      });
}

bool NativeImmersive::IsAdAvailable(const std::string& adUnitId) {
  return IsValidAdUnitId(adUnitId) &&
         NativeMobileAds::GetClientFactory().BuildNativeImmersiveClient(Options{})->IsAdAvailable(adUnitId);
}

void NativeImmersive::RegisterAdEvents() {
  NativeAd::RegisterAdEvents();
  RelayView(*this);
}

// Each call goes through a copy of the pointer, since a listener may let go of this object meanwhile.

void NativeImmersive::Show(const std::string& layout) {
  if (const auto client = _client) client->Show(layout);
}

void NativeImmersive::Hide() {
  if (const auto client = _client) client->Hide();
}

void NativeImmersive::UpdatePosition(int x, int y) {
  if (const auto client = _client) client->UpdatePosition(x, y);
}

void NativeImmersive::UpdatePosition(int x, int y, int width, int height) {
  if (const auto client = _client) client->UpdatePosition(x, y, width, height);
}

void NativeImmersive::UpdatePositionAndShow(const std::string& layout, int x, int y, int width, int height) {
  if (const auto client = _client) client->UpdatePositionAndShow(layout, x, y, width, height);
}

void NativeImmersive::Refresh(const std::string& adUnitId, const AdRequest& request) {
  if (const auto client = _client) client->Refresh(adUnitId, request);
}

void NativeImmersive::Destroy() {
  if (const auto client = _client) client->DestroyNativeFloating();
}

}  // namespace Kivra::Mediation::AdmobNative::Api
