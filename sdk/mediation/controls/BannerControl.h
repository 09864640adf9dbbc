#pragma once

#include "engine/core/Event.h"
#include "sdk/mediation/controls/AdControl.h"

namespace Kivra::Mediation {

// Banners. A request keeps watching its unit, and falls back to another unit or group when that keeps failing.
class BannerControl : public AdControl<IBannerAdapter>, public Singleton<BannerControl> {
 public:
  static constexpr int NO_OFFSET = 1000000;

  BannerControl();

  void Add(const std::string& id, std::shared_ptr<IBannerAdapter> adapter) { AddUnit(id, std::move(adapter)); }
  void Load(const std::string& bannerID);
  // Loads the group's first idle unit of the network, and answers true without waiting for it.
  void LoadByMediationType(const std::string& id, Action<bool> callback, MediationType network);

  void Show(const std::string& bannerID = BannerID::default_banner, bool expand = false,
            AdPositionSDK position = AdPositionSDK::None, int offsetX = NO_OFFSET, int offsetY = NO_OFFSET,
            bool isDestroyAnotherBanner = true);
  void Hide(AdPositionSDK position);
  void Hide(const std::string& bannerID);
  void HideAll();
  void Collapse(const std::string& bannerID);

  bool IsLoaded(const std::string& bannerID) const;
  bool IsRequestSuccess(const std::string& bannerID) const;
  bool IsShowing(AdPositionSDK position) const;  // These two stay true after a hide.
  bool IsShowing(const std::string& bannerID) const;

  // Whether a failing default banner goes back to the last native or adaptive group shown.
  void SetCanCheckLogicNotDefaultBannerShow(bool canCheck);
  void ResetNotDefaultBannerShow();

  // Listening does not create the control, which must come after `MediationMonitor`.
  static Event<const std::string&, Vec2, AdPositionSDK>& OnBannerShow();  // The group, the size and the position.
  static Event<>& OnBannerHide();

  std::string DemandWinnerMREC;

 private:
  class Request;

  std::string ShowId(const std::string& bannerID) const;
  void Remember(const std::string& showId);
  bool MayUseRemembered(const std::string& id) const;
  Units AllUnits() const;
  void LogUnknownGroup(const std::string& bannerID) const;

  bool _canCheckLogicNotDefaultBannerShow = true;
  std::string _notDefaultBannerIdCallShow;
};

}  // namespace Kivra::Mediation
