#pragma once

#include "sdk/mediation/adapters/FullscreenAdapterBase.h"
#include "sdk/mediation/settings/AdSections.h"

namespace Kivra::Mediation {

// Fixes a full-screen adapter's format, the section that tunes it and the control that takes it.
template <AdTypes FORMAT, class Section, class Marker>
class FormatAdapterBase : public FullscreenAdapterBase, public Marker {
 public:
  AdTypes Type() const final { return FORMAT; }

 protected:
  using FullscreenAdapterBase::FullscreenAdapterBase;

  int MaxRetryCount() const final { return Section::Instance()->RetryCount; }
  EWayToLoadAds ConfiguredWayToLoadAds() const final { return Section::Instance()->WayToLoadAds; }
};

using InterstitialAdapterBase = FormatAdapterBase<AdTypes::interstitial, InterstitialConfigSDK, IInterstitialAdapter>;
using AppOpenAdapterBase = FormatAdapterBase<AdTypes::app_open, AppOpenConfigSDK, IAppOpenAdapter>;
using NativeFullScreenAdapterBase =
    FormatAdapterBase<AdTypes::native_fullscreen, NativeFullScreenConfigSDK, INativeFullscreenAdapter>;

// Succeeds only if the network granted the reward during this very show.
class RewardedAdapterBase : public FormatAdapterBase<AdTypes::rewarded, RewardedVideoConfigSDK, IRewardedAdapter> {
 protected:
  using FormatAdapterBase::FormatAdapterBase;

  bool CloseWithReward() const override { return HasRewarded; }
  void OnCallbackShowRequest() override {
    FormatAdapterBase::OnCallbackShowRequest();
    HasRewarded = false;
  }
  virtual void OnCallbackRewarded() { HasRewarded = true; }

 private:
  bool HasRewarded = false;
};

}  // namespace Kivra::Mediation
