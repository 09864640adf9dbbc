/*
 * Offers the interface of an ad SDK on top of local ads. A full-screen ad comes out of a format's
 * static Load through its callback and is then shown, while a banner is constructed first and
 * loaded afterwards. The local base classes drive both through the private Handle overrides, which
 * turn their calls into the public events. PaidAdEvents gives both kinds the same impression,
 * revenue and click events.
 */
#pragma once

#include <boost/describe.hpp>

#include "engine/core/Event.h"
#include "services/ads/AdError.h"
#include "services/ads/AdRequest.h"
#include "services/ads/AdValue.h"
#include "services/ads/InitializationStatus.h"
#include "services/ads/local/LocalAd.h"

// The local stand-in for the AdMob network. Its events always come on the main thread.
namespace Services {

struct MobileAds {
  static MobileAds& Current();
  static void Initialize(Engine::Action<const InitializationStatus&> onComplete);

  bool RaiseAdEventsOnMainThread = false;
  AdSupply supply;
  InitializationStatus status{{{"HouseAdapter", {AdapterState::Ready, "Serves house ads"}}}};
  // One slot for full-screen ads and banners alike, so each load overwrites the request before it.
  AdRequest lastRequest;
};

// The macro also describes the enum to Boost, so that its names can be looked up from its values.
BOOST_DEFINE_ENUM_CLASS(AppState, Background, Foreground)

// Tells when the program is put away and brought back. A change of focus, or an ad over the game, is neither.
namespace AppStateEventNotifier {
Engine::Event<AppState>& AppStateChanged();
}

struct PaidAdEvents {
  Engine::Event<> OnAdImpressionRecorded;
  Engine::Event<const AdValue&> OnAdPaid;
  Engine::Event<> OnAdClicked;

 protected:
  // Raises the impression first, then the payment if the script has a revenue.
  void RaiseImpression(const AdScript& script) const;
};

// One loaded full-screen ad, good for one show.
class MobileFullscreenAd : public LocalFullscreenAd, public PaidAdEvents {
 public:
  // Gets an ad or an error.
  using LoadCallback = Engine::Action<const std::shared_ptr<MobileFullscreenAd>&, const std::optional<LoadAdError>&>;

  MobileFullscreenAd(std::string unitId, bool isRewarded);

  // The action runs only if the base reports a reward, so the formats without one can leave it
  // out.
  void Show(Engine::Action<> onReward = {});
  void Destroy() { Discard(); }
  ResponseInfo GetResponseInfo() const;

  Engine::Event<> OnAdFullScreenContentClosed;
  Engine::Event<const AdError&> OnAdFullScreenContentFailed;

 protected:
  // Protected, so that callers go through MobileAdFormat, which settles isRewarded by type.
  static void Load(const std::string& unitId, const AdRequest& request, bool isRewarded, LoadCallback callback);

 private:
  void HandleFill() override;
  void HandleNoFill() override;
  void HandleImpression() override { RaiseImpression(current_); }
  void HandleClick() override { OnAdClicked(); }
  void HandleShowFailure(const std::string& message) override;
  void HandleReward() override { onReward_(); }
  void HandleClose() override { OnAdFullScreenContentClosed(); }

  LoadCallback onLoaded_;
  Engine::Action<> onReward_;
};

// The flag is the only difference between formats, so InterstitialAd and AppOpenAd are one and the
// same type and overloads cannot tell them apart. What the callback receives is a plain
// MobileFullscreenAd, never a MobileAdFormat, so it must not be cast down to one.
template <bool IS_REWARDED>
struct MobileAdFormat : MobileFullscreenAd {
  static void Load(const std::string& unitId, const AdRequest& request, LoadCallback callback) {
    MobileFullscreenAd::Load(unitId, request, IS_REWARDED, std::move(callback));
  }
};
using InterstitialAd = MobileAdFormat<false>;
using AppOpenAd = MobileAdFormat<false>;
using RewardedAd = MobileAdFormat<true>;

// The values index the anchor table in AnchorOf, so a new position needs an entry there at the
// same place.
enum class AdPosition { Top, Bottom, TopLeft, TopRight, BottomLeft, BottomRight, Center };

// In density-independent pixels.
struct AdSize {
  // A marker rather than a width: only the adaptive size function below translates it, and
  // BannerView passes on whatever size it gets.
  static constexpr int FullWidth = -1;

  static AdSize Banner() { return {320, 50}; }
  static AdSize GetCurrentOrientationAnchoredAdaptiveBannerAdSizeWithWidth(int width);

  int Width;
  int Height;
};

// A banner that its caller owns and may load repeatedly; each load reports through the two load
// events rather than a callback.
class BannerView : public LocalBanner, public PaidAdEvents {
 public:
  BannerView(std::string unitId, AdSize size, AdPosition position);

  void LoadAd(const AdRequest& request);
  void Show() { SetWanted(true); }
  void Hide() { SetWanted(false); }
  void SetPosition(AdPosition position);
  void Destroy() { Discard(); }
  ResponseInfo GetResponseInfo() const;

  Engine::Event<> OnBannerAdLoaded;
  Engine::Event<const LoadAdError&> OnBannerAdLoadFailed;

 private:
  void HandleLoaded() override { OnBannerAdLoaded(); }
  void HandleNoFill() override;
  void HandleImpression() override { RaiseImpression(current_); }
  void HandleClick() override { OnAdClicked(); }
};

}  // namespace Services
