#pragma once

#include <string>

#include "engine/core/Action.h"
#include "engine/core/Math.h"
#include "sdk/mediation/Mediation.h"

// How the controls drive every network's ad units. Main thread only.
namespace Kivra::Mediation {

struct AdTypesSetting;

// Who won the server-to-server bid.
struct AdDemand {
  static constexpr char mediation[] = "mediation";
  static constexpr char s2s[] = "s2s";
};

class IAdTypeAdapter : public Object {
 public:
  virtual AdTypes Type() const = 0;
  virtual MediationType NetworkType() const = 0;
  virtual const AdTypesSetting& Settings() const = 0;
  virtual int Priority() const = 0;
  virtual void SetPriority(int priority) = 0;
  virtual bool IsRequestingLoad() const = 0;
  virtual bool IsRequestingShow() const = 0;

  virtual void Create() = 0;
  virtual void Destroy() = 0;
  virtual void Load() = 0;
};

// A unit that can take part in bidding.
class IPricedAdapter : public virtual IAdTypeAdapter {
 public:
  virtual double Revenue() const = 0;  // Of the loaded ad, where the network tells.
  virtual double FloorValue() const = 0;
  virtual void SetFloorValue(double value) = 0;
  virtual const std::string& FloorCurrencyCode() const = 0;
  virtual void SetFloorCurrencyCode(const std::string& code) = 0;
};

struct FullscreenCallbacks {
  Action<bool> onLoad{};
  Action<bool> onShow{};
  Action<bool> onClose{};
  Action<> onMaxRetry{};
};

class IFullscreenAdapter : public virtual IPricedAdapter {
 public:
  virtual bool IsLoaded() const = 0;
  virtual bool IsShowed() const = 0;
  virtual bool IsRetrying() const = 0;

  virtual void SetCallback(FullscreenCallbacks callbacks) = 0;
  // `onComplete` runs exactly once, however the show ends. `onRequestShow` hears whether the network was asked.
  virtual void Show(Action<bool> onComplete, const std::string& placement, Action<bool> onRequestShow, float delay) = 0;
  virtual void StartCountdown() = 0;
};

class IInterstitialAdapter : public virtual IFullscreenAdapter {};
class IRewardedAdapter : public virtual IFullscreenAdapter {};
class IAppOpenAdapter : public virtual IFullscreenAdapter {};
class INativeFullscreenAdapter : public virtual IFullscreenAdapter {};

struct BannerCallbacks {
  Action<bool> onLoad{};
  Action<bool> onExpand{};
  Action<bool> onRefresh{};
  Action<> onShowed{};
  Action<bool> onHide{};
};

class IBannerAdapter : public virtual IPricedAdapter {
 public:
  virtual const std::string& GetBannerID() const = 0;  // The group's id.
  virtual MediationType GetNetworkType() const = 0;
  virtual AdPositionSDK GetBannerPosition() const = 0;  // The configured one, wherever the view is now.
  virtual bool IsAdaptive() const = 0;
  virtual bool IsCollapsible() const = 0;

  virtual bool IsShowed() const = 0;  // A show was requested; hiding does not undo that.
  virtual bool IsLoadSuccess() const = 0;
  virtual bool IsRequestSuccess() const = 0;

  virtual void SetCallback(BannerCallbacks callbacks) = 0;
  virtual void Show(bool expand, AdPositionSDK position, int offsetX, int offsetY) = 0;
  virtual void Hide() = 0;
  virtual void Collapse() = 0;
  virtual void Refresh() = 0;
  virtual void SetAutoRefreshForMediation(bool value) = 0;

  AdPositionSDK CurrentPosition = AdPositionSDK::None;
  int CurrentOffsetX = 0;
  int CurrentOffsetY = 0;
  Vec2 BannerSize{320, 50};
};

class INativeBannerAdapter : public virtual IBannerAdapter {
 public:
  virtual void SetExpandable(bool autoCollapse, float autoCollapseDuration, bool isCollapseButtonShow) = 0;
};

class IAudioAdapter : public virtual IAdTypeAdapter {
 public:
  virtual void Show(Action<bool> callback) = 0;
};

class IPubscaleAdapter : public virtual IAdTypeAdapter {
 public:
  virtual void Show(Action<bool> callback) = 0;
};

}  // namespace Kivra::Mediation
