/*
 * Loads and shows AdMob's full-screen ads in numbered slots, with one shared template for the four
 * formats. A format's LoadSlot starts a load with a callback bound to the slot, OnLoadAnswered
 * stores the ad and wires its events to the base's callbacks, and ShowSlot takes the ad out
 * through TakeForShow. The slots and the ad on screen are held separately, because a slot may be
 * refilled while its former ad is still up.
 */
#include "sdk/mediation-admob/AdmobFullscreenAdapters.h"

#include <utility>

namespace Kivra::Mediation {

using AdmobNative::Api::NativeFull;

template <class Base, class Ad>
auto AdmobFullscreenAdapter<Base, Ad>::LoadCallbackFor(int index)
    -> Action<const AdPointer&, const std::optional<LoadAdError>&> {
  // The index is captured by value, so an answer finds its own slot even when several loads
  // overlap or ShowIndex has changed meanwhile.
  return {this, [this, index](const AdPointer& ad, const std::optional<LoadAdError>& error) {
            OnLoadAnswered(index, ad, error);
          }};
}

template <class Base, class Ad>
void AdmobFullscreenAdapter<Base, Ad>::OnLoadAnswered(int index, const AdPointer& ad,
                                                      const std::optional<LoadAdError>& error) {
  // A load counts as successful only with an ad and without an error. A missing ad without an
  // error is reported with an empty message.
  if (!ad || error) return this->OnCallbackLoadFailure(error ? error->GetMessage() : "", index);
  // The response info is read for MobileFullscreenAd alone; for the native format this branch is
  // not compiled, and the slot's AdNetwork stays as it was.
  if constexpr (std::same_as<Ad, MobileFullscreenAd>) {
    this->UnitStatusList.at(index).AdNetwork = AdmobUnit::Source(ad->GetResponseInfo());
  }

  // This drops the slot's former ad. If that ad is on screen, shown_ still keeps it alive.
  ads_.at(index) = ad;
  this->Listen(ad->OnAdPaid, [this](const AdValue& value) {
    this->OnCallbackOnPaid(AdmobUnit::Amount(value), value.CurrencyCode, this->ShowSlotStatus().AdNetwork);
  });
  this->Listen(ad->OnAdImpressionRecorded, [this] { this->OnCallbackShowSuccess(); });
  this->Listen(ad->OnAdClicked, [this] { this->OnCallbackClicked(); });
  this->Listen(ad->OnAdFullScreenContentClosed, [this] { this->OnCallbackClosed(); });
  this->Listen(ad->OnAdFullScreenContentFailed,
               [this](const AdError& failure) { this->OnCallbackShowFailure(failure.GetMessage()); });
  this->OnCallbackLoadSuccess(index);
}

template <class Base, class Ad>
Ad& AdmobFullscreenAdapter<Base, Ad>::TakeForShow() {
  // The slot keeps its pointer too, so the ad is shared rather than moved. The slot must hold an
  // ad, since the pointer is dereferenced right away.
  shown_ = ads_.at(this->ShowIndex);
  return *shown_;
}

template <class Base, class Ad>
void AdmobFullscreenAdapter<Base, Ad>::DestroyFullscreenView() {
  const AdPointer shown = std::exchange(shown_, nullptr);
  // The shown ad is destroyed here only if its slot has been refilled since. Otherwise a slot
  // still holds it and the loop below destroys it, so Destroy runs once for it. For example, if
  // slot 0 was shown and then reloaded, the old ad goes here and the new one in the loop.
  if (shown && std::ranges::count(ads_, shown) == 0) shown->Destroy();
  for (AdPointer& entry : ads_) {
    if (const AdPointer ad = std::exchange(entry, nullptr)) ad->Destroy();
  }
}

AdmobInterstitialAdapter::AdmobInterstitialAdapter(std::shared_ptr<const InterstitialSettings> settings, bool isTesting,
                                                   int priority)
    : AdmobFullscreenAdapter(AdmobUnit::Kind("AdmobInterstitialAdapter", AdmobUnit::INTERSTITIAL), std::move(settings),
                             isTesting, priority) {}

void AdmobInterstitialAdapter::LoadSlot(int index) {
  InterstitialAd::Load(SlotUnitId(index), {}, LoadCallbackFor(index));
}

bool AdmobInterstitialAdapter::ShowSlot(const std::string&, float) {
  TakeForShow().Show();
  return true;
}

AdmobRewardedAdapter::AdmobRewardedAdapter(std::shared_ptr<const RewardedSettings> settings, bool isTesting,
                                           int priority)
    : AdmobFullscreenAdapter(AdmobUnit::Kind("AdmobRewardedAdapter", AdmobUnit::REWARDED), std::move(settings),
                             isTesting, priority) {}

void AdmobRewardedAdapter::LoadSlot(int index) { RewardedAd::Load(SlotUnitId(index), {}, LoadCallbackFor(index)); }

bool AdmobRewardedAdapter::ShowSlot(const std::string&, float) {
  // The reward arrives through its own callback, separate from the close event wired up in
  // OnLoadAnswered.
  TakeForShow().Show({Listener(), [this] { OnCallbackRewarded(); }});
  return true;
}

AdmobAppOpenAdapter::AdmobAppOpenAdapter(std::shared_ptr<const AppOpenSettings> settings, bool isTesting, int priority)
    : AdmobFullscreenAdapter(AdmobUnit::Kind("AdmobAppOpenAdapter", AdmobUnit::APP_OPEN), std::move(settings),
                             isTesting, priority) {}

void AdmobAppOpenAdapter::LoadSlot(int index) { AppOpenAd::Load(SlotUnitId(index), {}, LoadCallbackFor(index)); }

bool AdmobAppOpenAdapter::ShowSlot(const std::string&, float) {
  TakeForShow().Show();
  return true;
}

AdmobNativeFullscreenAdapter::AdmobNativeFullscreenAdapter(std::shared_ptr<const NativeFullScreenSettings> settings,
                                                           bool isTesting, int priority)
    : AdmobFullscreenAdapter(AdmobUnit::Kind("AdmobNativeFullscreenAdapter", AdmobUnit::NATIVE), std::move(settings),
                             isTesting, priority) {}

void AdmobNativeFullscreenAdapter::LoadSlot(int index) {
  NativeFull::Load(SlotUnitId(index), {}, LoadCallbackFor(index));
}

void AdmobNativeFullscreenAdapter::OnLoadAnswered(int index, const AdPointer& ad,
                                                  const std::optional<LoadAdError>& error) {
  if (error) {
    MediationLog.Error("[Kivra] AdmobFullscreenAdapter: Native ad failed to load an ad with error : {}",
                       error->ToString());
  }
  // A missing ad without an error gets a message of its own here, as the shared handler would
  // report an empty one. Real errors are logged above and then reported by that handler.
  if (!error && !ad) return OnCallbackLoadFailure("Native fullscreen is null", index);
  AdmobFullscreenAdapter::OnLoadAnswered(index, ad, error);
}

bool AdmobNativeFullscreenAdapter::ShowSlot(const std::string&, float delay) {
  NativeFull& ad = TakeForShow();
  // The ad is already held in shown_ at this point, even if the show is refused.
  if (!ad.CanShowAd()) return false;
  // The delay comes in seconds and is passed on in whole milliseconds, so 1.5 becomes 1500. Zero
  // or a negative delay shows the ad at once.
  delay > 0 ? ad.ShowDelay(static_cast<int64_t>(delay * 1000)) : ad.Show();
  return true;
}

void AdmobNativeFullscreenAdapter::StartCountdown() {
  // The ad taken for showing comes first; without one, the slot at ShowIndex is used. With no
  // slots at all the result is null, and the countdown is skipped.
  const AdPointer ad = shown_ || ads_.empty() ? shown_ : ads_[ShowIndex];
  if (!ad) return;
  ad->StartCountdown();
  MediationLog.Info("[Kivra] AdmobFullscreenAdapter: Start countdown for native fullscreen {}", ShowIndex);
}

// The template's members are defined in this source file, so the combinations used by the adapters
// are instantiated here for other files to link against.
template class AdmobFullscreenAdapter<InterstitialAdapterBase, MobileFullscreenAd>;
template class AdmobFullscreenAdapter<RewardedAdapterBase, MobileFullscreenAd>;
template class AdmobFullscreenAdapter<AppOpenAdapterBase, MobileFullscreenAd>;
template class AdmobFullscreenAdapter<NativeFullScreenAdapterBase, NativeFull>;

}  // namespace Kivra::Mediation
