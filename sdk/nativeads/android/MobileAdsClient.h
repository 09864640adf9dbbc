/*
 * Declares the client for library-wide settings, reached through `Instance` because the
 * constructor is private. Two of the settings have empty bodies, so shared code can call them on
 * Android without effect.
 */
#pragma once

#include "engine/platform/Java.h"
#include "sdk/nativeads/common/Clients.h"

namespace Kivra::Mediation::AdmobNative::Android {

// The calls that concern the Java ad library as a whole.
class MobileAdsClient : public IMobileAdsClient {
 public:
  static std::shared_ptr<MobileAdsClient> Instance();

  void Initialize(Action<const InitializationStatus&> initCompleteAction) override;
  void DisableMediationInitialization() override;
  void SetApplicationVolume(float volume) override;
  void SetApplicationMuted(bool muted) override;
  void SetiOSAppPauseOnBackground(bool) override {}
  void DisableSDKCrashReporting() override {}
  float GetDeviceScale() const override;
  int GetDeviceSafeWidth() const override;

 private:
  struct Holder;
  MobileAdsClient() = default;

  // Keeps a reference to the listener proxy after `Initialize` returns; another call replaces it.
  JavaRef initListener_;
};

}  // namespace Kivra::Mediation::AdmobNative::Android
