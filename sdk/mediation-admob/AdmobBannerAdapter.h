#pragma once

#include "sdk/mediation/adapters/BannerAdapterBase.h"
#include "services/ads/admob/MobileAds.h"

namespace Kivra::Mediation {

// The network's plain, adaptive and collapsible banner. A change of position moves the view in place.
class AdmobBannerAdapter : public BannerAdapterBase {
 public:
  AdmobBannerAdapter(std::shared_ptr<BannerSettings> settings, bool isTesting, int priority);

  void Show(bool expand, AdPositionSDK position, int offsetX, int offsetY) override;
  void Hide() override;

 private:
  void CreateBannerView(const BannerViewOptions& options) override;
  void LoadInternal() override;
  void DestroyBannerView() override;

  std::shared_ptr<BannerView> _bannerView;
};

}  // namespace Kivra::Mediation
