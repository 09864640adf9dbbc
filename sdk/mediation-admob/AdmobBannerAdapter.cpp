/*
 * Runs one AdMob banner view on behalf of the shared banner base. The view is built lazily by the
 * first load, its events are translated into the base's callbacks, and it is kept across Hide so
 * that a later Show can bring it back. After DestroyBannerView the member is empty, and the next
 * load builds a new view.
 */
#include "sdk/mediation-admob/AdmobBannerAdapter.h"

#include <utility>

#include "sdk/mediation-admob/AdmobUnit.h"

namespace Kivra::Mediation {
namespace {

// Positions without an entry in the table, the plain bottom included, end up at Bottom.
AdPosition ToAdPosition(AdPositionSDK position) {
  constexpr std::pair<AdPositionSDK, AdPosition> SUPPORTED[] = {
      {AdPositionSDK::Top, AdPosition::Top},
      {AdPositionSDK::TopLeft, AdPosition::TopLeft},
      {AdPositionSDK::TopRight, AdPosition::TopRight},
      {AdPositionSDK::BottomLeft, AdPosition::BottomLeft},
      {AdPositionSDK::BottomRight, AdPosition::BottomRight},
      {AdPositionSDK::Center, AdPosition::Center},
  };
  for (const auto& [ours, theirs] : SUPPORTED) {
    if (ours == position) return theirs;
  }
  return AdPosition::Bottom;
}

}  // namespace

AdmobBannerAdapter::AdmobBannerAdapter(std::shared_ptr<BannerSettings> settings, bool isTesting, int priority)
    : BannerAdapterBase(AdmobUnit::Kind("AdmobBannerAdapter", AdmobUnit::BANNER), std::move(settings), isTesting,
                        priority) {}

void AdmobBannerAdapter::CreateBannerView(const BannerViewOptions& options) {
  const AdSize size = options.isAdaptive
                          ? AdSize::GetCurrentOrientationAnchoredAdaptiveBannerAdSizeWithWidth(AdSize::FullWidth)
                          : AdSize::Banner();
  _bannerView = std::make_shared<BannerView>(AdUnitId, size, ToAdPosition(options.position));
  BannerSize = {size.Width, size.Height};

  // The listeners are attached before LoadInternal sends the request, so no answer can be missed.
  // AdNetwork is set before the success is reported, so the base already sees the source of the
  // new ad.
  Listen(_bannerView->OnBannerAdLoaded, [this] {
    AdNetwork = AdmobUnit::Source(_bannerView->GetResponseInfo());
    OnCallbackLoadSuccess(0);
  });
  Listen(_bannerView->OnBannerAdLoadFailed,
         [this](const LoadAdError& error) { OnCallbackLoadFailure(error.GetMessage(), 0); });
  Listen(_bannerView->OnAdPaid,
         [this](const AdValue& value) { OnCallbackOnPaid(AdmobUnit::Amount(value), value.CurrencyCode, ""); });
  Listen(_bannerView->OnAdImpressionRecorded, [this] { OnCallbackShowSuccess(); });
  Listen(_bannerView->OnAdClicked, [this] { OnCallbackClicked(); });
}

void AdmobBannerAdapter::LoadInternal() {
  if (!_bannerView) {
    Create();
    MediationLog.Debug(Line("Ad is not created, create banner view"));
  }
  AdRequest request;
  if (IsCollapsible()) request.Extras["collapsible"] = CurrentPosition == AdPositionSDK::Top ? "top" : "bottom";
  _bannerView->LoadAd(request);
  OnCallbackLoadRequest();
}

void AdmobBannerAdapter::Show(bool expand, AdPositionSDK position, int, int) {
  if (SkipShow(expand)) return;
  OnCallbackShowRequest();
  // The move is recorded before the view is checked, so a new position counts even when there is
  // no view yet and the call turns into a load.
  const bool hasMoved = MoveTo(position);
  if (!_bannerView) return Load();  // A new view displays its ad by itself.

  OnCallbackShowing();
  if (hasMoved) _bannerView->SetPosition(ToAdPosition(position));
  _bannerView->Show();
}

void AdmobBannerAdapter::Hide() {
  if (!_bannerView) return;
  _bannerView->Hide();
  OnCallbackClosed();
}

// The member is emptied before Destroy runs, so code reached from there finds no view. A view must
// exist when this is called.
void AdmobBannerAdapter::DestroyBannerView() { std::exchange(_bannerView, nullptr)->Destroy(); }

}  // namespace Kivra::Mediation
