/*
 * Drives LevelPlay interstitial and rewarded ads behind one adapter, keeping an ad object per unit
 * slot. Creation makes the objects and subscribes to their events; loads then report back by unit
 * id, which is turned into a slot index for the base class. Each successful load also re-ranks the
 * slots by revenue, and the show uses the winner. The ad list and the base's slot list must stay
 * in the same order, because one index addresses both.
 */
#include "sdk/mediation-levelplay/IronSourceFullscreenAdapters.h"

#include <utility>

namespace Kivra::Mediation {

template <class Base, class Ad>
void IronSourceFullscreenAdapter<Base, Ad>::CreateFullscreenView() {
  ads_.clear();
  for (const UnitStatus& slot : this->UnitStatusList)
    Subscribe(*ads_.emplace_back(std::make_shared<Ad>(slot.AdUnitId)));
}

template <class Base, class Ad>
void IronSourceFullscreenAdapter<Base, Ad>::Subscribe(Ad& ad) {
  // Stores the placement before running the step, so the base callback already sees the placement
  // of its own event.
  const auto listen = [this](Event<const LevelPlayAdInfo&>& event, Action<> step) {
    this->Listen(event, [this, step](const LevelPlayAdInfo& info) {
      this->AdPlacement = info.PlacementName;
      step();
    });
  };
  listen(ad.OnAdDisplayed, [this] { this->OnCallbackShowSuccess(); });
  listen(ad.OnAdClicked, [this] { this->OnCallbackClicked(); });
  listen(ad.OnAdClosed, [this] { this->OnCallbackClosed(); });
  listen(ad.OnAdInfoChanged, {});
  // The condition is resolved at compile time, so the interstitial ad type need not have a reward
  // event at all.
  if constexpr (std::same_as<Base, RewardedAdapterBase>)
    listen(ad.OnAdRewarded, [this] { this->OnCallbackRewarded(); });

  this->Listen(ad.OnAdLoaded, [this](const LevelPlayAdInfo& info) { OnLoaded(info); });
  this->Listen(ad.OnAdLoadFailed, [this](const LevelPlayAdError& error) {
    // An error for a unit id that no slot carries is dropped.
    if (const auto index = SlotOf(error.AdUnitId)) this->OnCallbackLoadFailure(error.ErrorMessage, *index);
  });
  this->Listen(ad.OnAdDisplayFailed, [this](const LevelPlayAdDisplayInfoError& error) {
    this->AdPlacement = error.DisplayLevelPlayAdInfo.PlacementName;
    this->OnCallbackShowFailure(error.LevelPlayError.ErrorMessage);
  });
}

template <class Base, class Ad>
std::optional<int> IronSourceFullscreenAdapter<Base, Ad>::SlotOf(const std::string& unitId) const {
  const auto& slots = this->UnitStatusList;
  // The first match wins: with ids a, b, b, looking up b gives 1.
  const auto found = std::ranges::find(slots, unitId, &UnitStatus::AdUnitId);
  return found == slots.end() ? std::nullopt : std::optional<int>(found - slots.begin());
}

template <class Base, class Ad>
void IronSourceFullscreenAdapter<Base, Ad>::OnLoaded(const LevelPlayAdInfo& info) {
  this->AdPlacement = info.PlacementName;
  const std::optional<int> index = SlotOf(info.AdUnitId);
  if (!index) return;

  auto& slots = this->UnitStatusList;
  slots[*index].AdNetwork = info.AdNetwork;
  // A missing revenue counts as 0, so such a slot cannot take over the show index.
  slots[*index].Revenue = info.Revenue.value_or(0);
  // The first of equal maxima is returned: revenues 0.01, 0.03, 0.03 select slot 1. The list
  // cannot be empty here, since a slot was just found in it. If no slot has positive revenue, the
  // show index stays as it was.
  const auto best = std::ranges::max_element(slots, {}, &UnitStatus::Revenue);
  this->revenue_ = std::max(best->Revenue, 0.0);
  // The events of an ad that is up are booked on `ShowIndex`, so it stays put meanwhile.
  if (best->Revenue > 0 && !this->IsShowed()) this->ShowIndex = static_cast<int>(best - slots.begin());
  this->OnCallbackLoadSuccess(*index);
}

template <class Base, class Ad>
bool IronSourceFullscreenAdapter<Base, Ad>::ShowSlot(const std::string& placement, float) {
  // A capped placement does not block the show; the ad goes out under an empty placement name
  // instead. An empty name skips the cap query.
  const bool isCapped = !placement.empty() && Ad::IsPlacementCapped(placement);
  ads_.at(this->ShowIndex)->ShowAd(isCapped ? "" : placement);
  return true;
}

template <class Base, class Ad>
void IronSourceFullscreenAdapter<Base, Ad>::DestroyFullscreenView() {
  // The member is emptied before the first destroy call, so anything that call triggers already
  // finds no view here.
  for (const auto& ad : std::exchange(ads_, {})) ad->DestroyAd();
  this->ShowIndex = 0;
}

IronSourceInterstitialAdapter::IronSourceInterstitialAdapter(std::shared_ptr<const InterstitialSettings> settings,
                                                             bool isTesting, int priority)
    : IronSourceFullscreenAdapter("IronSourceInterstitialAdapter", std::move(settings), isTesting, priority) {}

IronSourceRewardedAdapter::IronSourceRewardedAdapter(std::shared_ptr<const RewardedSettings> settings, bool isTesting,
                                                     int priority)
    : IronSourceFullscreenAdapter("IronSourceRewardedAdapter", std::move(settings), isTesting, priority) {}

// The template bodies live in this source file, so other sources can link just the combinations
// instantiated here. A further format needs its own line.
template class IronSourceFullscreenAdapter<InterstitialAdapterBase, LevelPlayInterstitialAd>;
template class IronSourceFullscreenAdapter<RewardedAdapterBase, LevelPlayRewardedAd>;

}  // namespace Kivra::Mediation
