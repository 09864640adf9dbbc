#pragma once

#include "engine/core/Routine.h"
#include "sdk/mediation/adapters/AdTypeAdapterBase.h"

namespace Kivra::Mediation {

// What a banner's view is made with. Each network uses those that it supports.
struct BannerViewOptions {
  bool isAdaptive;
  bool isCollapsible;
  bool isAdjustSizeForTablet;
  bool isBackgroundTransparent;
  AdPositionSDK position;
  int offsetX;
  int offsetY;
};

// The logic of every banner-like unit: its readiness, its position and the timed refresh, which is also its only retry.
// A network's adapter supplies the calls into its SDK, and turns the SDK's events into the state callbacks.
class BannerAdapterBase : public AdTypeAdapterBase, public virtual IBannerAdapter {
 public:
  AdTypes Type() const override { return IsCollapsible() ? AdTypes::collapsible : AdTypes::banner; }
  const std::string& GetBannerID() const final { return Settings().Group; }
  MediationType GetNetworkType() const final { return NetworkType(); }
  AdPositionSDK GetBannerPosition() const override { return bannerSettings_->Position; }
  bool IsAdaptive() const final { return bannerSettings_->IsAdaptive; }
  bool IsCollapsible() const final { return bannerSettings_->IsCollapsible; }

  bool IsShowed() const override { return IsCallShowed; }
  bool IsLoadSuccess() const override { return HasAdsToShow; }
  bool IsRequestSuccess() const override { return HasRequestSuccess; }

  void Create() override;
  void Load() override;
  void Refresh() override;
  void Destroy() override;
  void Collapse() override {}
  void SetAutoRefreshForMediation(bool) override {}
  void SetCallback(BannerCallbacks callbacks) final;

  // A cycle makes one refresh; the state callbacks start the next.
  virtual void StartRefresh();
  virtual void StopRefresh();

 protected:
  // Throws for an entry without keys.
  BannerAdapterBase(AdapterKind kind, std::shared_ptr<BannerSettings> settings, bool isTesting, int priority);

  // The network's side. The view is made once until it is destroyed.
  virtual void CreateBannerView(const BannerViewOptions& options) = 0;
  virtual void LoadInternal() = 0;
  virtual void DestroyBannerView() = 0;

  virtual bool SkipCreateBannerView(bool isAdaptive, bool isCollapsible);
  virtual bool SkipLoad() { return isRequestingLoad_ || HasAdsToShow; }
  virtual bool SkipShow(bool /*expand*/) { return false; }
  virtual bool SkipHide();
  virtual bool SkipCollapse() { return false; }
  virtual bool SkipRefresh() { return false; }
  virtual bool SkipDestroy();

  void OnCallbackRequestSuccess(int index, const std::string& demandSource) override;
  void OnCallbackRequestFailed(const std::string& errorCode, int index) override;
  void OnCallbackLoadRequest() override;
  void OnCallbackLoadSuccess(int index) override;
  void OnCallbackLoadFailure(const std::string& errorCode, int index) override;
  void OnCallbackShowRequest() override;
  void OnCallbackShowing() override;
  void OnCallbackShowSuccess() override;
  void OnCallbackShowFailure(const std::string& errorCode) override;
  void OnCallbackClicked() override;
  void OnCallbackClosed() override;
  void OnCallbackDestroy() override;
  virtual void OnCallbackCollapsed();
  virtual void OnCallbackExpanded();

  bool MoveTo(AdPositionSDK position);  // Stores a position; false for `None` and for the current one.
  bool HasLoadCallback() const { return static_cast<bool>(callbacks_.onLoad); }

  const std::shared_ptr<BannerSettings> bannerSettings_;
  const std::string AdUnitId;
  std::string AdNetwork;
  bool IsCallShowed = false;
  bool IsRefreshing = false;

 private:
  Routine AutoRefreshAsync();
  void KeepRefreshing();
  void Announce(AdState state, const char* what) const;

  BannerCallbacks callbacks_;
  RoutineHandle RefreshCancellation;
  float RefreshInterval;
  bool IsCreated = false;
  bool HasAdsToShow = false;
  bool HasRequestSuccess = false;
};

class MRECAdapterBase : public BannerAdapterBase {
 public:
  AdTypes Type() const final { return AdTypes::mrec; }

 protected:
  using BannerAdapterBase::BannerAdapterBase;
};

class NativeBannerAdapterBase : public BannerAdapterBase, public INativeBannerAdapter {
 public:
  AdTypes Type() const final { return AdTypes::native_banner; }
  void SetExpandable(bool autoCollapse, float autoCollapseDuration, bool isCollapseButtonShow) override;

 protected:
  using BannerAdapterBase::BannerAdapterBase;

  bool IsCollapseButtonShow = false;
  bool AutoCollapse = false;
  float AutoCollapseDuration = 0;  // Real seconds.
};

}  // namespace Kivra::Mediation
