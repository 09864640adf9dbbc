#pragma once

#include "sdk/mediation/adapters/BannerAdapterBase.h"
#include "sdk/nativeads/api/NativeBanner.h"

namespace Kivra::Mediation {

// A native banner. It always refreshes itself while shown, and may collapse by itself after being expanded.
class AdmobNativeBannerAdapter : public NativeBannerAdapterBase {
 public:
  AdmobNativeBannerAdapter(std::shared_ptr<BannerSettings> settings, bool isTesting, int priority);

  void Show(bool expand, AdPositionSDK position, int offsetX, int offsetY) override;
  void Hide() override;
  void Collapse() override;
  void Refresh() override;
  void StartRefresh() override;
  void StopRefresh() override;

 private:
  using NativeBanner = AdmobNative::Api::NativeBanner;

  void CreateBannerView(const BannerViewOptions& options) override;
  void LoadInternal() override;
  void DestroyBannerView() override;

  const char* GetPosition() const;
  void OnLoadAnswered(const std::shared_ptr<NativeBanner>& banner, const std::optional<LoadAdError>& error);
  void Hold(const std::shared_ptr<NativeBanner>& banner);
  void ShowInternal(bool expand, AdPositionSDK position);
  void CollapseIfExpanded();
  void StopAutoCollapse();

  std::shared_ptr<NativeBanner> _nativeBanner;
  std::unique_ptr<Object> heldListener_;  // Owns the listeners on that banner; empty until a load has succeeded.
  NativeBanner::Options _nativeBannerOptions;
  RoutineHandle _autoCollapseCancellation;
  bool wasHidden_ = false;  // Off the device, a hidden banner still says that it shows.
};

}  // namespace Kivra::Mediation
