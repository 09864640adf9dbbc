/*
 * Runs LevelPlay banners and rectangles through one shared template. The adapters'
 * CreateBannerView picks the size and calls Build, which makes the view and translates its events
 * into the base's callbacks. Loading creates the view when needed. The position is fixed when the
 * view is built, so a move is carried out by destroying the view and loading another.
 */
#include "sdk/mediation-levelplay/IronSourceBannerAdapters.h"

#include <utility>

#include "sdk/utils/DeviceTypeChecker.h"

namespace Kivra::Mediation {

template <class Base>
void IronSourceBannerFamily<Base>::Build(Vec2i size, AdPositionSDK position) {
  using enum LevelPlayBannerPosition;
  // Only Top itself leads to the upper edge; the corners and Center go to the bottom.
  const auto edge = position == AdPositionSDK::Top ? TopCenter : BottomCenter;
  _bannerView = std::make_shared<LevelPlayBannerAd>(this->AdUnitId, size, edge, true);

  // These events carry the ad's info, so the helper updates AdNetwork before it runs the step, and
  // the callback sees the network of this very ad.
  const auto listen = [this](Event<const LevelPlayAdInfo&>& event, Action<> step) {
    this->Listen(event, [this, step](const LevelPlayAdInfo& info) {
      this->AdNetwork = info.AdNetwork;
      step();
    });
  };
  listen(_bannerView->OnAdDisplayed, [this] { this->OnCallbackShowSuccess(); });
  listen(_bannerView->OnAdClicked, [this] { this->OnCallbackClicked(); });
  listen(_bannerView->OnAdCollapsed, [this] { this->OnCallbackCollapsed(); });
  listen(_bannerView->OnAdExpanded, [this] { this->OnCallbackExpanded(); });

  this->Listen(_bannerView->OnAdLoaded, [this](const LevelPlayAdInfo& info) {
    this->AdNetwork = info.AdNetwork;
    // The load's revenue is kept for plain banners, with 0 when none is given. Rectangles leave
    // the field untouched on this path.
    if (!IS_RECTANGLE) this->revenue_ = info.Revenue.value_or(0);
    this->OnCallbackLoadSuccess(0);
  });
  this->Listen(_bannerView->OnAdLoadFailed, [this](const LevelPlayAdError& error) {
    this->AdNetwork = "ironSource";
    this->revenue_ = 0;
    this->OnCallbackLoadFailure(error.ErrorMessage, 0);
  });
  this->Listen(_bannerView->OnAdDisplayFailed, [this](const LevelPlayAdDisplayInfoError& error) {
    this->AdNetwork = error.DisplayLevelPlayAdInfo.AdNetwork;
    this->OnCallbackShowFailure(error.LevelPlayError.ErrorMessage);
  });
}

template <class Base>
void IronSourceBannerFamily<Base>::LoadInternal() {
  if (!_bannerView) this->Create();
  // Create may end without a view, so the member is tested again before it is used.
  if (!_bannerView) return;
  _bannerView->LoadAd();
  this->OnCallbackLoadRequest();
}

template <class Base>
void IronSourceBannerFamily<Base>::Show(bool, AdPositionSDK position, int, int) {
  if (this->SkipShow(false)) return;
  this->OnCallbackShowRequest();
  const bool hasMoved = this->MoveTo(position);
  if (!_bannerView) return this->Load();

  // For a plain banner that has to move, the showing callback is left out here, because the old
  // view is about to be destroyed.
  if (!hasMoved || IS_RECTANGLE) this->OnCallbackShowing();
  if (!hasMoved) return _bannerView->ShowAd();
  this->Destroy();
  this->Load();
}

template <class Base>
void IronSourceBannerFamily<Base>::Hide() {
  if (this->SkipHide() || !_bannerView) return;
  _bannerView->HideAd();
  this->OnCallbackClosed();
}

template <class Base>
void IronSourceBannerFamily<Base>::SetAutoRefreshForMediation(bool value) {
  // Without a view the call has no effect, and the value is not kept for a view built later.
  if (_bannerView) value ? _bannerView->ResumeAutoRefresh() : _bannerView->PauseAutoRefresh();
}

template <class Base>
void IronSourceBannerFamily<Base>::DestroyBannerView() {
  // The member is cleared first, so the next load finds it empty and creates a new view. It must
  // not be null on entry.
  std::exchange(_bannerView, nullptr)->DestroyAd();
}

IronSourceBannerAdapter::IronSourceBannerAdapter(std::shared_ptr<BannerSettings> settings, bool isTesting, int priority)
    : IronSourceBannerFamily("IronSourceBannerAdapter", std::move(settings), isTesting, priority) {}

void IronSourceBannerAdapter::CreateBannerView(const BannerViewOptions& options) {
  Vec2i size = LevelPlayAdSize::BANNER;
  // The order sets the precedence: the tablet size replaces the standard one, and the adaptive
  // size replaces both. An adaptive banner on a tablet is therefore adaptive, not LARGE.
  if (options.isAdjustSizeForTablet && DeviceTypeChecker::IsTablet()) size = LevelPlayAdSize::LARGE;
  if (options.isAdaptive) size = LevelPlayAdSize::CreateAdaptiveAdSize();
  BannerSize = size;
  Build(size, options.position);
}

IronSourceMRECBannerAdapter::IronSourceMRECBannerAdapter(std::shared_ptr<BannerSettings> settings, bool isTesting,
                                                         int priority)
    : IronSourceBannerFamily("IronSourceMRECBannerAdapter", std::move(settings), isTesting, priority) {}

void IronSourceMRECBannerAdapter::CreateBannerView(const BannerViewOptions& options) {
  BannerSize = {330, 250};
  Build(LevelPlayAdSize::MEDIUM_RECTANGLE, options.position);
}

// The template is defined in this file, so both of its variants are instantiated here for use
// elsewhere.
template class IronSourceBannerFamily<BannerAdapterBase>;
template class IronSourceBannerFamily<MRECAdapterBase>;

}  // namespace Kivra::Mediation
