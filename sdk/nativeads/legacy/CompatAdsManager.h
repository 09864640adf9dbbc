#pragma once

#include "engine/scene/Component.h"
#include "sdk/nativeads/api/NativeBanner.h"
#include "sdk/nativeads/api/NativeFull.h"
#include "sdk/nativeads/api/NativeMultiIdBanner.h"
#include "sdk/nativeads/controllers/AdUnitRotation.h"
#include "sdk/nativeads/controllers/HeldAd.h"
#include "sdk/nativeads/controllers/LoadSteps.h"

namespace Kivra::Extensions::NativeAds {

// A ready-made native banner and native fullscreen ad, for apps that do without ad mediation. In the high-floor modes
// the first id is the high-floor unit and the second the all-prices unit.
class CompatAdsManager : public Component {
 public:
  struct NativeBannerSettings {
    int MaxRetries = 3;
    float AutoCollapseDuration = 5;  // Seconds of game time; below 1 the banner never collapses by itself.
    bool AutoCollapse = true;
    bool TurnOffRefresh = false;
    bool ForceDisableCollapsible = false;

    // Only carried: banners are made from `NativeBannerOptions`.
    bool IsCollapsible = true;
    int Height = 150;
    std::string Template = NativeTemplateId::BannerFull;
    int AdChoicePosition = -1;
  };

  struct NativeFullscreenSettings {
    int MaxRetries = 3;

    // Only carried.
    std::string Template = NativeTemplateId::FullScreenAuto;
    int CountDownDuration = 5;
    bool IsManualCountdown = false;
  };

  // In a developer's preview the two-id load, hiding the banner and the fullscreen operations do nothing.
  static bool IsEditor();

  // Banner set-up. The two modes need two ids, and are refused once a single banner has loaded.
  void SetNativeBannerIds(std::vector<std::string> ids) { _nativeBannerAdIds.ids = std::move(ids); }
  void SetNativeBannerTimeInterval(float realSeconds) { _nativeBannerRefreshTimeInterval = realSeconds; }
  void SetNativeBannerAutoCollapseTime(float seconds) { BannerSettings.AutoCollapseDuration = seconds; }
  void UseNativeBannerMultiIds(bool useFakeCollapseButton, bool useMultiExpandedBanner);
  void UseHighFloorBanner();
  bool IsUseDoubleAds() const { return useDoubleAds && _nativeBannerAdIds.ids.size() >= 2; }
  bool CanUseHighFloorBanner() const { return _useHighFloorBanner && _nativeBannerAdIds.ids.size() >= 2; }

  // The banner of the current mode.
  void LoadNativeBanner(bool isCollapsible);
  void ShowNativeBanner(bool isExpanded, Action<> onShowed = nullptr);
  void HideNativeBanner();
  void ExpandNativeBanner();
  void CollapseNativeBanner() { SetBannerExpanded(false); }
  void ResetAutoCollapseTimer() { _nativeBannerAutoCollapseTimer = BannerSettings.AutoCollapseDuration; }
  void SetCollapseButtonState(bool isShow);
  void UpdateNativeBannerPosition(const std::string& position);
  bool GetCollapseButtonState() const;
  bool IsNativeBannerShowing() const { return Banner() && Banner()->IsShow(); }
  bool IsNativeBannerReady() const { return Banner() && Banner()->IsReady(); }
  bool IsShowExpanded() const { return IsNativeBannerShowing() && Banner()->IsExpanded(); }
  bool IsNativeBannerExpanded() const;

  // The fullscreen ad. A show's callback gets true once the ad is closed, and false when loading or showing failed.
  void SetFullScreenIds(std::vector<std::string> ids) { _nativeFullscreenIds.ids = std::move(ids); }
  void UseHighFloorFullscreen();
  bool CanUseHighFloorFullscreen() const { return _useHighFloorFullscreen && _nativeFullscreenIds.ids.size() >= 2; }
  void LoadNativeFullscreen();
  void ShowNativeFullScreen(Action<bool> callback = nullptr);
  void ShowNativeFullScreen(int64_t delayMilliseconds, Action<bool> callback);
  void StartNativeFullscreenCountdown();
  void DestroyNativeFullScreen();
  void ChangeFullscreenTemplate(std::string templateName);
  bool IsNativeFullscreenShowing() const { return _nativeFullscreen && _nativeFullscreen->IsVisible(); }

  bool useDoubleAds = false;
  NativeBannerSettings BannerSettings;
  NativeFullscreenSettings FullscreenSettings;
  NativeBanner::Options NativeBannerOptions;

  Event<> OnNativeBannerLoaded;
  Event<int, bool, const std::string&> OnNativeBannerLoadedFailed;  // The count of tries, false, and the message.
  Event<> OnNativeBannerShow;
  Event<> OnNativeBannerHide;
  Event<> OnNativeBannerClicked;
  Event<const std::string&> OnNativeBannerRefreshed;
  Event<const AdValue&> OnNativeBannerPaid;

  Event<> OnNativeFullscreenLoaded;
  Event<> OnNativeFullscreenLoadedFailed;
  Event<> OnNativeFullscreenShow;
  Event<> OnNativeFullscreenHide;
  Event<> OnNativeFullscreenShowFailed;
  Event<> OnNativeFullscreenClicked;
  Event<const AdValue&> OnNativeFullscreenPaid;

 protected:
  void OnStart() override { NativeMobileAds::SetRaiseAdEventsOnMainThread(true); }
  void OnUpdate() override;
  void OnApplicationPause(bool paused) override;

 private:
  // These four need the two ids of their high-floor mode.
  const std::string& HighFloorBannerAdUnitId() const { return _nativeBannerAdIds.ids[0]; }
  const std::string& AllPricesBannerAdUnitId() const { return _nativeBannerAdIds.ids[1]; }
  const std::string& HighFloorFullscreenAdUnitId() const { return _nativeFullscreenIds.ids[0]; }
  const std::string& AllPricesFullscreenAdUnitId() const { return _nativeFullscreenIds.ids[1]; }
  static bool AllowsHighFloor(const char* loadedFormat, const AdUnitRotation& units);

  NativeBannerBase* Banner() const;
  void SetBannerExpanded(bool expanded);
  bool NeedRefreshNativeBannerAd() const;
  void CheckRefresh();
  void CheckAutoCollapse();

  void LoadSingleBanner(const std::string& adUnitId, bool isCollapsible, int count);
  void HandleBannerLoaded(const std::shared_ptr<NativeBanner>& banner);
  void HandleBannerFailed(std::string adUnitId, int count, const std::string& message);
  void LoadNativeBannerDouble(bool isCollapsible, int retries);
  void HandleDoubleLoaded(const std::shared_ptr<NativeMultiIdBanner>& banner);
  void HandleDoubleFailed(bool isCollapsible, int retries, const std::string& message);
  template <class Ad>
  std::shared_ptr<Ad> AdoptBanner(HeldAd<Ad>& held, const std::shared_ptr<Ad>& banner);
  void AnnounceBanner(Event<NativeBannerBase&>& onceLoaded, NativeBannerBase& banner);
  void EndBannerRefresh();

  void LoadFirstFullscreen(const std::string& adUnitId, int count);
  void HandleFullscreenLoaded(const std::shared_ptr<NativeFull>& ad);
  void HandleFullscreenFailed(const std::string& adUnitId, int count, const std::string& message);
  void ReportFullscreenLoadFailure();
  void HandleFullscreenPaid(const AdValue& value);
  void HandleFullscreenClosed();
  void HandleFullscreenShowFailed(const AdError& error);
  void ShowFullscreenWhenLoaded(Action<> show, Action<bool> callback);

  RoutineHandle _currentRetryRoutine;  // Of either side.

  AdUnitRotation _nativeBannerAdIds;
  HeldAd<NativeBanner> _nativeBanner;
  HeldAd<NativeMultiIdBanner> _nativeBannerDouble;
  Event<NativeBannerBase&> _onNativeBannerLoadedOnceEvent;
  Event<NativeBannerBase&> _onNativeBannerDoubleLoadedOnceEvent;
  bool _useFakeCollapseButton = false;
  bool _useMultiExpandedBanner = false;
  bool _useHighFloorBanner = false;
  bool _isNativeBannerAdLoading = false;
  bool _isNativeBannerAdLoaded = false;
  bool _isNativeBannerRefreshing = false;
  float _nativeBannerRefreshTimeInterval = 10;
  float _lastTimmeShowNativeBanner = -10;  // Real time.
  float _nativeBannerAutoCollapseTimer = 5;

  AdUnitRotation _nativeFullscreenIds;
  HeldAd<NativeFull> _nativeFullscreen;
  Event<> _onNativeFullscreenLoadedOnceEvent;
  Event<bool> _onNativeFullscreenClosedOnceEvent;
  bool _useHighFloorFullscreen = false;
  bool _isNativeFullscreenLoading = false;
};

}  // namespace Kivra::Extensions::NativeAds
