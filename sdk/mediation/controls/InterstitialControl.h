#pragma once

#include "engine/core/Routine.h"
#include "sdk/mediation/controls/FullscreenControl.h"

namespace Kivra::Mediation {

// Interstitials: each is announced by a short overlay, and on some weekdays followed by a native full-screen ad.
class InterstitialControl : public FormatControl<InterstitialControl> {
 public:
  InterstitialControl();

  void Add(const std::string& id, std::shared_ptr<IInterstitialAdapter> adapter);
  void Load(const std::string& interstitialID = InterstitialID::default_interstitial);

  // The callback runs exactly once: with false at once if no ad can be shown, or else when the last ad has gone.
  void Show(Action<bool> callback = {}, const std::string& interstitialID = InterstitialID::default_interstitial,
            const std::string& placement = "", bool isShowLoading = true, bool isWithTimeInterval = true);
  void Show(const std::string& interstitialID, const std::string& placement, bool isShowLoading,
            bool isWithTimeInterval) {
    Show({}, interstitialID, placement, isShowLoading, isWithTimeInterval);
  }

  void SetIntervalTimeForAll();
  void SetIntervalTimeForAnother(const std::string& interstitialID);
  void SkipTimeInterval(const std::string& interstitialID);
  void SkipTimeIntervalForAll();
  AdStatus* GetAdStatus(const std::string& interstitialID);  // Null for an unknown group.

  void SetLastShowTime() { _lastIntersitialShowTime = LocalTicks(); }
  int64_t GetLastShowTimeSeconds() const { return SecondsSince(_lastIntersitialShowTime); }

  bool CanShowNativeFullScreen() const;
  static int GetCustomDayOfWeek(int dayOfWeek);  // From Sunday as 0 to Monday as 2 and Sunday as 8.

 private:
  struct Showing;
  using Shown = std::shared_ptr<Showing>;

  void ReadSections();
  void TryShow(const Shown& request, bool isShowLoading, bool isWithTimeInterval);
  void StartAd(const Shown& request);
  void StartFollowUp(const Shown& request);
  void OnComplete(const Shown& request, bool isSuccess);
  void OnFollowUpEnded(const Shown& request, bool show);
  Routine WaitIfNativeFullscreenClose(Shown request, bool isSuccess);
  void Finish(Showing& request, bool isSuccess);

  float _cacheTimeScaleShowInterstitial = 1;
  int64_t _lastIntersitialShowTime = 0;
  int _countInterForNativeFullScreen = 1;
  std::vector<int> _listDayOfWeekCanShowNativeFullScreen;
  float _showLoadingTime = 0;
  Shown started_;  // The last request that got a unit.
};

}  // namespace Kivra::Mediation
