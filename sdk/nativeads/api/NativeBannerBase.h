#pragma once

#include "sdk/nativeads/api/NativeAd.h"

namespace Kivra::Mediation::AdmobNative::Api {

// What the one-id and the two-id banner share. `Show` acts once for each `Hide`.
class NativeBannerBase : public NativeAd, public FullScreenContentEvents, public AdViewEvents {
 public:
  virtual bool IsShow() const = 0;
  bool IsExpanded() const { return banner_ && banner_->IsExpanded(); }
  bool IsReady() const { return banner_ && banner_->IsReady(); }
  bool CanShowAd() const { return _canShowAd; }

  void Show();
  void Show(bool isExpanded);
  void Hide();
  void Destroy();  // The object keeps its client, and later calls still reach it.
  void UpdatePosition(const std::string& gravity);

  AtomicEvent<const std::string&> OnAdRefreshed;  // With the ad unit's id.
  AtomicEvent<const LoadAdErrorClientEventArgs&> OnAdRefreshFailed;

 protected:
  explicit NativeBannerBase(std::shared_ptr<IBannerClient> client);

  void RegisterAdEvents() override;

 private:
  std::shared_ptr<IBannerClient> banner_;
  bool _canShowAd;
};

}  // namespace Kivra::Mediation::AdmobNative::Api
