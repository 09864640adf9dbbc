#pragma once

#include <memory>
#include <stdexcept>
#include <string>

#include "engine/core/AtomicEvent.h"
#include "sdk/nativeads/common/Options.h"
#include "services/ads/AdClients.h"
#include "services/ads/AdValue.h"
#include "services/ads/InitializationStatus.h"

// The platform boundary of the native-ad API: one client does the platform's work for each load.
namespace Kivra::Mediation::AdmobNative {

struct NotImplementedError : std::logic_error {
  NotImplementedError() : std::logic_error("The method or operation is not implemented.") {}
};

// What a client reports, on any thread. Each format raises those that apply to it.
struct AdClientEvents {
  AtomicEvent<> OnAdLoaded;  // For the first ad and for each that a later load or refresh brings.
  AtomicEvent<const LoadAdErrorClientEventArgs&> OnAdFailedToLoad;
  AtomicEvent<const AdErrorClientEventArgs&> OnAdFailedToPresentFullScreenContent;
  AtomicEvent<> OnAdFailedToShow;  // The immersive ad's form of the above.
  AtomicEvent<> OnAdDidPresentFullScreenContent;
  AtomicEvent<> OnAdDidDismissFullScreenContent;
  AtomicEvent<> OnAdDidRecordImpression;
  AtomicEvent<> OnViewUpdated;
  AtomicEvent<> OnAdOpened;
  AtomicEvent<> OnAdClosed;
  AtomicEvent<const std::string&> OnAdRefreshed;  // With the ad unit's id.
  AtomicEvent<const LoadAdErrorClientEventArgs&> OnAdRefreshFailed;
  AtomicEvent<> OnAdClicked;
  AtomicEvent<const AdValue&> OnPaidEvent;
  AtomicEvent<> OnAdDestroyed;
};

class INativeAdClient {
 public:
  virtual ~INativeAdClient() = default;

  virtual void Hide() = 0;

  // Shared, so that a platform thread can finish a raise while the client goes away.
  const std::shared_ptr<AdClientEvents> events = std::make_shared<AdClientEvents>();
};

// What the two kinds of banner have in common.
class IBannerClient : public INativeAdClient {
 public:
  virtual void Show() = 0;
  virtual void Show(bool isExpanded) = 0;
  virtual void DestroyNativeBanner() = 0;
  virtual bool IsExpanded() const = 0;
  virtual bool IsReady() const = 0;
  virtual void UpdatePosition(const std::string& gravity) = 0;
};

class INativeBannerClient : public IBannerClient {
 public:
  virtual void CreateNativeBanner() = 0;
  virtual bool IsAdAvailable(const std::string& adUnitId) const = 0;
  virtual void LoadAd(const std::string& adUnitId, const AdRequest& request) = 0;
  virtual void Refresh(const std::string& adUnitId, const AdRequest& request) = 0;
  virtual std::string GetAdUnitID() const = 0;
  virtual std::shared_ptr<IResponseInfoClient> GetResponseInfoClient() const = 0;
  virtual bool IsShow() const = 0;
  virtual void SetExpanded(bool expanded) = 0;
  virtual void SetCloseButtonEnabled(bool enabled) = 0;
  virtual int GetBannerHeight() const = 0;
  virtual bool GetCloseButtonState() const = 0;
};

class INativeMultiIdBannerClient : public IBannerClient {
 public:
  virtual void CreateNativeBannerDouble() = 0;
  virtual void LoadAds(const std::string& adUnitId1, const std::string& adUnitId2, const AdRequest& request) = 0;
  virtual void Refresh(const AdRequest& request) = 0;
  virtual bool IsVisible() const = 0;
  virtual void SetExpand(bool value) = 0;
  virtual void SetCloseButtonVisible(bool value) = 0;
  virtual bool IsCloseButtonVisible() const = 0;
  virtual void UseFakeCollapseButton(bool isUse) = 0;
  virtual bool CanUseFakeCollapseButton() const = 0;
  virtual void UseMultipleExpanded(bool isUse) = 0;
};

class INativeFullClient : public INativeAdClient {
 public:
  virtual void CreateNativeFull() = 0;
  virtual bool IsAdAvailable() const = 0;
  virtual void LoadAd(const std::string& adUnitId, const AdRequest& request) = 0;
  virtual void Show() = 0;
  virtual void ShowDelay(int64_t milliseconds) = 0;
  virtual bool IsVisible() const = 0;
  virtual std::string GetAdUnitID() const = 0;
  virtual std::shared_ptr<IResponseInfoClient> GetResponseInfoClient() const = 0;
  virtual void DestroyNativeFull() = 0;
  virtual void StartCountdown() = 0;
};

// Lengths are screen pixels; x and y are the ad's centre, from the top left.
class INativeImmersiveClient : public INativeAdClient {
 public:
  virtual void CreateNativeImmersive() = 0;
  virtual bool IsAdAvailable(const std::string& adUnitId) const = 0;
  virtual void LoadAd(const std::string& adUnitId, const AdRequest& request) = 0;
  virtual void Refresh(const std::string& adUnitId, const AdRequest& request) = 0;
  virtual void Show(const std::string& layout) = 0;
  virtual bool IsShowing() const = 0;
  virtual void UpdatePosition(int x, int y) = 0;
  virtual void UpdatePosition(int x, int y, int width, int height) = 0;
  virtual void UpdatePositionAndShow(const std::string& layout, int x, int y, int width, int height) = 0;
  virtual void DestroyNativeFloating() = 0;
  virtual std::string GetAdUnitID() const = 0;
  virtual std::string GetLayout() const = 0;
  virtual std::shared_ptr<IResponseInfoClient> GetResponseInfoClient() const = 0;
};

// Settings and measures of the ad network as a whole.
class IMobileAdsClient {
 public:
  virtual ~IMobileAdsClient() = default;

  virtual void Initialize(Action<const InitializationStatus&> initCompleteAction) = 0;
  virtual void DisableMediationInitialization() = 0;
  virtual void SetApplicationVolume(float volume) = 0;
  virtual void SetApplicationMuted(bool muted) = 0;
  virtual void SetiOSAppPauseOnBackground(bool pause) = 0;
  virtual void DisableSDKCrashReporting() = 0;
  virtual float GetDeviceScale() const = 0;
  virtual int GetDeviceSafeWidth() const = 0;
};

// Each `Build` gives a fresh client, or none where the platform has none of that format.
class IClientFactory {
 public:
  virtual ~IClientFactory() = default;

  virtual std::shared_ptr<INativeFullClient> BuildNativeFullClient() = 0;
  virtual std::shared_ptr<INativeBannerClient> BuildNativeBannerClient(const BannerOptions& options) = 0;
  virtual std::shared_ptr<INativeBannerClient> BuildNativeBannerClient(const std::string& position, int width,
                                                                       int height, bool isCollapsible,
                                                                       const std::string& templateName,
                                                                       int adChoicePosition) = 0;
  virtual std::shared_ptr<INativeMultiIdBannerClient> BuildNativeMultiIdBannerClient(
      const MultiIdBannerOptions& options) = 0;
  virtual std::shared_ptr<INativeImmersiveClient> BuildNativeImmersiveClient(const ImmersiveOptions& options) = 0;
  virtual std::shared_ptr<IMobileAdsClient> MobileAdsInstance() = 0;
};

}  // namespace Kivra::Mediation::AdmobNative
