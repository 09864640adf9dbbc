#pragma once

#include "engine/scene/Component.h"
#include "sdk/nativeads/api/NativeImmersive.h"
#include "sdk/nativeads/components/NativeImmersiveView.h"
#include "sdk/nativeads/controllers/AdUnitRotation.h"
#include "sdk/nativeads/controllers/HeldAd.h"
#include "sdk/nativeads/controllers/LoadSteps.h"

namespace Kivra::Extensions::NativeAds::Controllers {

// Owns the app's one immersive ad: loads it, and places it over the view that last asked for it.
class NativeImmersiveController : public Component {
 public:
  // Found or made on first use, and kept across scenes. While the program shuts down none is made.
  static Ref<NativeImmersiveController> Instance();

  void SetAdUnitIds(std::vector<std::string> adUnitIds);
  bool IsReady() const { return isReady_; }
  bool IsShowing() const;  // Whether a view is up, not whether the platform shows the ad.

  void Load(int retryCount = 0);
  void Show(Ref<Components::NativeImmersiveView> view);
  void Hide();
  void Refresh();

  int MaxRetryCount = 3;
  float RefreshInterval = 20;  // Seconds; each new platform ad takes it over.

  Event<const std::shared_ptr<NativeImmersive>&> OnNativeImmersiveAdLoaded;  // Also after each refresh.
  Event<const std::string&> OnNativeImmersiveAdLoadFailed;
  Event<> OnNativeImmersiveAdShow;
  Event<> OnNativeImmersiveAdHide;
  Event<> OnNativeImmersiveAdClicked;
  Event<const AdValue&> OnNativeImmersiveAdPaid;

  // Overlay objects raise these, and the enabled views listen.
  Event<> OnNeedShowAd;
  Event<> OnNeedHideAd;

 protected:
  void OnCreate() override;
  void OnDestroy() override;

 private:
  // One call of `Load`, and so one platform ad.
  struct Attempt {
    int serial;
    std::string adUnitId;
    int retryCount;
  };

  void HandleResult(const Attempt& attempt, const std::shared_ptr<NativeImmersive>& ad,
                    const std::optional<LoadAdError>& error);
  void HandleError(const Attempt& attempt, const std::string& message);
  void Fail(const Attempt& attempt, const std::string& message);
  void Adopt(const std::shared_ptr<NativeImmersive>& ad);
  void HandleAdClosed();
  Routine SetView(Ref<Components::NativeImmersiveView> view);

  AdUnitRotation _adUnitIds;
  HeldAd<NativeImmersive> _nativeImmersive;
  Ref<Components::NativeImmersiveView> _currentView;
  std::string _currentLayout;
  bool _isLoading = false;
  bool _isShow = false;
  bool isReady_ = false;
  int lastSerial_ = 0;
  int heldSerial_ = 0;  // Of the attempt that brought the current ad.
  Event<> showOnLoaded_;
};

}  // namespace Kivra::Extensions::NativeAds::Controllers
