/*
 * Creates the Java immersive ad from its options and forwards loading, refreshing and placement to
 * it. A load also records the ad unit id on this side, where the id getter finds it without asking
 * Java.
 */
#include "sdk/nativeads/android/NativeImmersiveClient.h"

#include "engine/platform/Device.h"

namespace Kivra::Mediation::AdmobNative::Android {

NativeImmersiveClient::NativeImmersiveClient(const ImmersiveOptions& options) : BaseClient(Format::Immersive, events) {
  // Checked before this constructor makes its first Java object.
  if (Device::Current().platform != Platform::Android) {
    throw std::logic_error("Attempting to create NativeFloatingClient on non-Android platform");
  }
  const JavaRef javaOptions = JavaBridge::Current().New(NativeImmersiveOptionsClassName, {options.AdChoicePosition});
  // Set separately from the constructor argument, but still before the ad is built from these
  // options.
  javaOptions->Call("setRefreshInterval", options.RefreshInterval);
  CreateJavaAd(NativeImmersiveAdClassName, {javaOptions});
}

void NativeImmersiveClient::LoadAd(const std::string& adUnitId, const AdRequest& request) {
  // Stored before the request, so a callback raised during it already sees the new id.
  _adUnitId = adUnitId;
  RequestAd(adUnitId, request);
}

void NativeImmersiveClient::Refresh(const std::string& adUnitId, const AdRequest& request) {
  _nativeAd->Call("refreshAd", adUnitId, Utils::GetAdRequestJavaObject(request));
}

void NativeImmersiveClient::UpdatePosition(int x, int y, int width, int height) {
  _nativeAd->Call("updatePosition", x, y, width, height);
}

void NativeImmersiveClient::UpdatePositionAndShow(const std::string& layout, int x, int y, int width, int height) {
  _nativeAd->Call("updatePositionAndShow", layout, x, y, width, height);
}

}  // namespace Kivra::Mediation::AdmobNative::Android
