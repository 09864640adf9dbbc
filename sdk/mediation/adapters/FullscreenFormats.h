/*
 * Ties the shared full-screen logic to one ad format at compile time: the ad type, the settings
 * section that supplies the retry limit and loading mode, and the marker interface a control
 * accepts. The section is asked at each call and nothing is cached here, so a changed section
 * takes effect without rebuilding the adapter. The rewarded format also changes how a show ends,
 * going by the network's grant where the base goes by the success of the show.
 */
#pragma once

#include "sdk/mediation/adapters/FullscreenAdapterBase.h"
#include "sdk/mediation/settings/AdSections.h"

namespace Kivra::Mediation {

// Fixes a full-screen adapter's format, the section that tunes it and the control that takes it.
template <AdTypes FORMAT, class Section, class Marker>
class FormatAdapterBase : public FullscreenAdapterBase, public Marker {
 public:
  AdTypes Type() const final { return FORMAT; }
  // Overrides the base getter, so a count given to SetMaxRetryCount does not affect these formats.
  int MaxRetryCount() const final { return Section::Instance()->RetryCount; }

 protected:
  using FullscreenAdapterBase::FullscreenAdapterBase;

  EWayToLoadAds ConfiguredWayToLoadAds() const final { return Section::Instance()->WayToLoadAds; }
};

class InterstitialAdapterBase
    : public FormatAdapterBase<AdTypes::interstitial, InterstitialConfigSDK, IInterstitialAdapter> {
 public:
  const std::string& IntersitialID() const { return Settings().Group; }

 protected:
  using FormatAdapterBase::FormatAdapterBase;
};

class AppOpenAdapterBase : public FormatAdapterBase<AdTypes::app_open, AppOpenConfigSDK, IAppOpenAdapter> {
 public:
  MediationType Mediation() const { return Settings().Mediation; }

 protected:
  using FormatAdapterBase::FormatAdapterBase;
};

class NativeFullScreenAdapterBase
    : public FormatAdapterBase<AdTypes::native_fullscreen, NativeFullScreenConfigSDK, INativeFullscreenAdapter> {
 public:
  const std::string& NativeFullscreenID() const { return Settings().Group; }

 protected:
  using FormatAdapterBase::FormatAdapterBase;
};

// Succeeds only if the network granted the reward during this very show.
class RewardedAdapterBase : public FormatAdapterBase<AdTypes::rewarded, RewardedVideoConfigSDK, IRewardedAdapter> {
 public:
  const std::string& RewardedID() const { return Settings().Group; }

 protected:
  using FormatAdapterBase::FormatAdapterBase;

  bool CloseWithReward() const override { return HasRewarded; }
  void OnCallbackShowRequest() override {
    FormatAdapterBase::OnCallbackShowRequest();
    // A grant left over from an earlier show would make this one succeed even if its ad is closed
    // early.
    HasRewarded = false;
  }
  virtual void OnCallbackRewarded() { HasRewarded = true; }

 private:
  bool HasRewarded = false;
};

}  // namespace Kivra::Mediation
