/*
 * Declares the shared LevelPlay full-screen adapter and its interstitial and rewarded versions,
 * which add only a constructor. The base class drives it through private final overrides: create
 * the ads, load a slot, show, destroy. Creation has to come before loading or showing, because
 * both index into the list it fills.
 */
#pragma once

#include "sdk/mediation/adapters/FullscreenFormats.h"
#include "services/ads/levelplay/LevelPlay.h"

namespace Kivra::Mediation {

// The network's full-screen formats: one lasting ad object for each slot, and the best-paying slot shows first.
template <class Base, class Ad>
class IronSourceFullscreenAdapter : public Base {
 protected:
  IronSourceFullscreenAdapter(const char* className, std::shared_ptr<const FullScreenSettings> settings, bool isTesting,
                              int priority)
      : Base({className, MediationType::ironSource}, std::move(settings), isTesting, priority) {}

 private:
  // The list itself is the sign that a view exists, so with no slots this stays false even after
  // creation.
  bool HasFullscreenView() const final { return !ads_.empty(); }
  void CreateFullscreenView() final;
  // An index without an ad throws instead of reading past the end.
  void LoadSlot(int index) final { ads_.at(index)->LoadAd(); }
  bool ShowSlot(const std::string& placement, float delay) final;
  void DestroyFullscreenView() final;

  void Subscribe(Ad& ad);
  // Empty when no slot has this unit id.
  std::optional<int> SlotOf(const std::string& unitId) const;
  void OnLoaded(const LevelPlayAdInfo& info);

  // Same order as the base's slot list.
  std::vector<std::shared_ptr<Ad>> ads_;
};

class IronSourceInterstitialAdapter
    : public IronSourceFullscreenAdapter<InterstitialAdapterBase, LevelPlayInterstitialAd> {
 public:
  IronSourceInterstitialAdapter(std::shared_ptr<const InterstitialSettings> settings, bool isTesting, int priority);
};

class IronSourceRewardedAdapter : public IronSourceFullscreenAdapter<RewardedAdapterBase, LevelPlayRewardedAd> {
 public:
  IronSourceRewardedAdapter(std::shared_ptr<const RewardedSettings> settings, bool isTesting, int priority);
};

}  // namespace Kivra::Mediation
