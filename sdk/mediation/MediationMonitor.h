#pragma once

#include "engine/scene/SceneObject.h"
#include "sdk/mediation/settings/AdSections.h"
#include "sdk/mediation/settings/MediationConfigSDK.h"

namespace Kivra {

// Installs its copies as the ad sections' defaults, and settles the sections once the fetch has ended. It must be
// created before any control, since those who wait for the fetch are served in order.
class MediationMonitor : public Component {
 public:
  static bool IsGetFromRemoteDone();

  // Fills the authored copies from a file that holds each section under its key.
  void ReadDefaults(std::string_view assetPath);

  void SetInstance();
  void GetInstance();
  void RefreshAllInstances();

  Remote::MediationConfigSDK MediationConfig;  // Its default comes from `AdSettings`.
  Remote::LoadAdsConfigSDK LoadAdsConfig;
  Remote::BannerConfigSDK BannerConfig;
  Remote::BannerControlIngameConfigSDK BannerControlIngameConfig;
  Remote::InterstitialConfigSDK InterstitialConfig;
  Remote::RewardedVideoConfigSDK RewardedVideoConfig;
  Remote::NativeFullScreenConfigSDK NativeFullScreenConfig;
  Remote::AppOpenConfigSDK AppOpenConfig;
  Remote::NativeImmersiveConfigSDK NativeImmersiveConfig;
  Remote::LoadingAdConfigSDK LoadingAdConfig;

 protected:
  void OnCreate() override;

 private:
  template <class Visit>
  void ForEachAuthored(Visit visit);
};

}  // namespace Kivra
