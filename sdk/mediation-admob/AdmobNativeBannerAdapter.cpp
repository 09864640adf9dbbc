/*
 * Drives a native ad that is laid out as a banner and can be expanded or collapsed.
 * CreateBannerView prepares the options and an empty banner, LoadInternal requests the real one,
 * and OnLoadAnswered swaps it in through Hold and shows it if a show or refresh was waiting. Show,
 * Refresh and the collapse timer all act on the banner held at that moment. The listeners belong
 * to heldListener_, which is renewed with each banner and so also tells whether a load has ever
 * delivered one since the last destroy.
 */
#include "sdk/mediation-admob/AdmobNativeBannerAdapter.h"

#include <utility>

#include "engine/core/Scheduler.h"
#include "sdk/mediation-admob/AdmobUnit.h"

namespace Kivra::Mediation {

AdmobNativeBannerAdapter::AdmobNativeBannerAdapter(std::shared_ptr<BannerSettings> settings, bool isTesting,
                                                   int priority)
    : NativeBannerAdapterBase(AdmobUnit::Kind("AdmobNativeBannerAdapter", AdmobUnit::NATIVE), std::move(settings),
                              isTesting, priority) {}

const char* AdmobNativeBannerAdapter::GetPosition() const {
  using enum AdPositionSDK;
  // The three top positions count as the top; the others, Center included, become the bottom.
  const bool isAtTop = CurrentPosition == Top || CurrentPosition == TopLeft || CurrentPosition == TopRight;
  return isAtTop ? NativeBanner::Position::Top : NativeBanner::Position::Bottom;
}

void AdmobNativeBannerAdapter::CreateBannerView(const BannerViewOptions& options) {
  BannerSettings& settings = *bannerSettings_;
  // The settings object is shared, so this change is visible to its other holders as well.
  settings.ManualRefresh = true;
  // An empty banner that stands in until the first load succeeds, so that _nativeBanner is set as
  // soon as the view counts as created.
  _nativeBanner = std::make_shared<NativeBanner>();

  const char* layout = NativeBanner::Layout::Default;
  if (settings.Layout == BannerLayout::Compact) layout = NativeBanner::Layout::Compact;
  if (settings.Layout == BannerLayout::Center) layout = NativeBanner::Layout::Center;
  _nativeBannerOptions = {.Position = GetPosition(),
                          .Width = settings.Width,
                          .Height = settings.Height,
                          .IsCollapsible = options.isCollapsible,
                          .Template = layout};
  BannerSize = {settings.Width, settings.Height};
}

void AdmobNativeBannerAdapter::LoadInternal() {
  if (!_nativeBanner) Create();
  MediationLog.Info(Line("Loading native banner {}"), AdUnitId);
  MediationLog.Error(Line("Loading OnLoadCallback - {}"), HasLoadCallback());
  OnCallbackLoadRequest();
  const auto answer = [this](const std::shared_ptr<NativeBanner>& banner, const std::optional<LoadAdError>& error) {
    OnLoadAnswered(banner, error);
  };
  NativeBanner::Load(AdUnitId, {}, _nativeBannerOptions, {Listener(), answer});
}

// Also runs for every refresh.
void AdmobNativeBannerAdapter::OnLoadAnswered(const std::shared_ptr<NativeBanner>& banner,
                                              const std::optional<LoadAdError>& error) {
  MediationLog.Info(Line("Loaded native banner {} - Error: {}"), AdUnitId, error.has_value());
  AdNetwork = "admob";
  MediationLog.Error(Line("Loaded OnLoadCallback - {}"), HasLoadCallback());
  if (error) return OnCallbackLoadFailure(error->GetMessage(), 0);

  Hold(banner);
  OnCallbackLoadSuccess(0);
  // The refresh flag is cleared by the test itself, so it triggers one show. A show requested
  // earlier, while nothing was loaded, is caught up through IsCallShowed.
  if (std::exchange(IsRefreshing, false) || IsCallShowed) ShowInternal(IsCollapsible(), AdPositionSDK::None);
}

void AdmobNativeBannerAdapter::Hold(const std::shared_ptr<NativeBanner>& banner) {
  // Replacing the owner first drops the listeners of the former banner, so its late events are no
  // longer reported as those of the new one.
  heldListener_ = std::make_unique<Object>();
  // Another client's view would stay on the screen with nobody to hide it.
  const auto previous = std::exchange(_nativeBanner, banner);
  // When both banners share a client, destroying the old one would also take down the view that
  // the new one uses.
  if (previous && !previous->SharesClientWith(*banner)) previous->Destroy();

  const Object* owner = heldListener_.get();
  banner->OnAdPaid.Add(owner, [this](const AdValue& value) {
    OnCallbackOnPaid(AdmobUnit::Amount(value), value.CurrencyCode, AdNetwork);
  });
  banner->OnAdClosed.Add(owner, [this] { OnCallbackClosed(); });
  banner->OnAdClicked.Add(owner, [this] { OnCallbackClicked(); });
  banner->OnAdImpressionRecorded.Add(owner, [this] { OnCallbackShowSuccess(); });
  banner->OnViewUpdated.Add(owner, [this] {
    MediationLog.Debug(Line("Native banner view updated {} - {}"), _nativeBanner->IsShow(),
                       _nativeBanner->IsExpanded());
  });
  // A refresh of the banner is reported like a load, on slot 0, so the base treats a new ad the
  // same way whichever path brought it.
  banner->OnAdRefreshed.Add(owner, [this](const std::string&) { OnCallbackLoadSuccess(0); });
  banner->OnAdRefreshFailed.Add(owner, [this](const LoadAdErrorClientEventArgs& args) {
    OnCallbackLoadFailure(LoadAdError(args.LoadAdErrorClient).GetMessage(), 0);
  });
}

void AdmobNativeBannerAdapter::Show(bool expand, AdPositionSDK position, int, int) {
  if (SkipShow(expand)) return;
  OnCallbackShowRequest();
  if (!_nativeBanner) {
    MediationLog.Info(Line("Native banner not loaded call Show, load again"));
    MoveTo(position);
    return Load();
  }
  // Three cases are told apart: without a banner a load is started, with a loaded one it is shown
  // directly, and with one whose load has not succeeded a refresh is started.
  if (IsLoadSuccess()) return ShowInternal(expand, position);
  MediationLog.Info(Line("Native banner not loaded call Show, refreshing"));
  StartRefresh();
}

void AdmobNativeBannerAdapter::ShowInternal(bool expand, AdPositionSDK position) {
  // The local copy keeps this banner alive to the end, even if a callback on the way replaces the
  // member.
  const std::shared_ptr<NativeBanner> banner = _nativeBanner;
  MediationLog.Error(Line("ShowInternal - Available: {}"), banner != nullptr);
  if (!banner) return;
  if (MoveTo(position)) banner->UpdatePosition(GetPosition());

  if (expand) banner->SetCloseButtonEnabled(IsCollapseButtonShow);
  // The exchange stands on the left so that the flag is cleared whatever IsShow says. A banner
  // hidden before thus goes through Show again instead of just changing its size.
  if (std::exchange(wasHidden_, false) || !banner->IsShow()) {
    if (expand) OnCallbackShowing();
    // A banner already on screen only changes its expansion. If it is expanded and expansion is
    // asked for, nothing happens.
    banner->Show(expand);
  } else if (!expand || !banner->IsExpanded()) {
    banner->SetExpanded(expand);
  }
}

void AdmobNativeBannerAdapter::Refresh() {
  if (SkipRefresh() || !_nativeBanner || !IsCallShowed) return;
  if (!heldListener_) return Load();  // The empty banner has no client to refresh.
  MediationLog.Debug(Line("Refreshing - {} - adRequest: {}"), AdUnitId, true);
  _nativeBanner->Refresh(AdUnitId, {});
}

void AdmobNativeBannerAdapter::StartRefresh() {
  NativeBannerAdapterBase::StartRefresh();
  if (!IsCollapsible() || !AutoCollapse) return;
  // A pending collapse is cancelled before a new one is scheduled, so a fresh start gives the
  // banner the full AutoCollapseDuration again. The wait runs in real time, not game time.
  StopAutoCollapse();
  _autoCollapseCancellation =
      Scheduler::AfterReal(AutoCollapseDuration, {this, &AdmobNativeBannerAdapter::CollapseIfExpanded});
}

void AdmobNativeBannerAdapter::StopRefresh() {
  NativeBannerAdapterBase::StopRefresh();
  StopAutoCollapse();
}

void AdmobNativeBannerAdapter::StopAutoCollapse() {
  // Without a running wait there is nothing to cancel, and the message below is not logged.
  if (!_autoCollapseCancellation.IsRunning()) return;
  _autoCollapseCancellation.Stop();
  MediationLog.Error(Line("Error during auto collapse: {}"), "The wait was cancelled");
}

void AdmobNativeBannerAdapter::CollapseIfExpanded() {
  // The state is checked when the wait ends, since the banner may have been destroyed or collapsed
  // in the meantime.
  if (!_nativeBanner || !_nativeBanner->IsExpanded()) return;
  MediationLog.Debug(Line("Auto collapsing native banner"));
  try {
    Collapse();
  } catch (const std::exception& error) {
    MediationLog.Error(Line("Error during auto collapse: {}"), error.what());
  }
}

void AdmobNativeBannerAdapter::Collapse() {
  if (!SkipCollapse() && _nativeBanner && _nativeBanner->IsExpanded()) _nativeBanner->SetExpanded(false);
}

void AdmobNativeBannerAdapter::Hide() {
  if (SkipHide() || !_nativeBanner) return;
  _nativeBanner->Hide();
  // Remembered for ShowInternal, which cannot rely on IsShow alone to notice that the banner was
  // hidden.
  wasHidden_ = true;
  OnCallbackClosed();
}

void AdmobNativeBannerAdapter::DestroyBannerView() {
  // The listeners go before the banner, so events raised while it is destroyed are not reported.
  heldListener_.reset();
  std::exchange(_nativeBanner, nullptr)->Destroy();
}

}  // namespace Kivra::Mediation
