#pragma once

#include "sdk/mediation-admob/AdmobUnit.h"
#include "sdk/mediation/adapters/FullscreenFormats.h"
#include "sdk/nativeads/api/NativeFull.h"
#include "services/ads/admob/MobileAds.h"

namespace Kivra::Mediation {

// The network's full-screen formats: each slot holds the ad object that its last load delivered.
template <class Base, class Ad>
class AdmobFullscreenAdapter : public Base {
 protected:
  using Base::Base;
  using AdPointer = std::shared_ptr<Ad>;

  bool HasFullscreenView() const final { return !ads_.empty(); }
  // Keeps the ads it has, since their slots still count as loaded.
  void CreateFullscreenView() final { ads_.resize(this->MaxLoadAdAtTheSameTime()); }
  void DestroyFullscreenView() final;

  const std::string& SlotUnitId(int index) const { return this->UnitStatusList.at(index).AdUnitId; }
  auto LoadCallbackFor(int index) -> Action<const AdPointer&, const std::optional<LoadAdError>&>;
  virtual void OnLoadAnswered(int index, const AdPointer& ad, const std::optional<LoadAdError>& error);
  // The ad of slot `ShowIndex`, held from now on, since a load may take its slot while it is up.
  Ad& TakeForShow();

  std::vector<AdPointer> ads_;
  AdPointer shown_;
};

class AdmobInterstitialAdapter : public AdmobFullscreenAdapter<InterstitialAdapterBase, MobileFullscreenAd> {
 public:
  AdmobInterstitialAdapter(std::shared_ptr<const InterstitialSettings> settings, bool isTesting, int priority);

 private:
  void LoadSlot(int index) override;
  bool ShowSlot(const std::string& placement, float delay) override;
};

class AdmobRewardedAdapter : public AdmobFullscreenAdapter<RewardedAdapterBase, MobileFullscreenAd> {
 public:
  AdmobRewardedAdapter(std::shared_ptr<const RewardedSettings> settings, bool isTesting, int priority);

 private:
  void LoadSlot(int index) override;
  bool ShowSlot(const std::string& placement, float delay) override;
};

class AdmobAppOpenAdapter : public AdmobFullscreenAdapter<AppOpenAdapterBase, MobileFullscreenAd> {
 public:
  AdmobAppOpenAdapter(std::shared_ptr<const AppOpenSettings> settings, bool isTesting, int priority);

 private:
  void LoadSlot(int index) override;
  bool ShowSlot(const std::string& placement, float delay) override;
};

// Its show may be delayed, and its close countdown runs only when asked for.
class AdmobNativeFullscreenAdapter
    : public AdmobFullscreenAdapter<NativeFullScreenAdapterBase, AdmobNative::Api::NativeFull> {
 public:
  AdmobNativeFullscreenAdapter(std::shared_ptr<const NativeFullScreenSettings> settings, bool isTesting, int priority);

  void StartCountdown() override;

 private:
  void LoadSlot(int index) override;
  void OnLoadAnswered(int index, const AdPointer& ad, const std::optional<LoadAdError>& error) override;
  bool ShowSlot(const std::string& placement, float delay) override;
};

}  // namespace Kivra::Mediation
