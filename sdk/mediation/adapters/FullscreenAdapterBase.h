#pragma once

#include "engine/core/Routine.h"
#include "sdk/mediation/adapters/AdTypeAdapterBase.h"

namespace Kivra::Mediation {

// One key of a full-screen unit, and the ad loaded with it.
struct UnitStatus {
  std::string AdUnitId;
  double Revenue = 0;
  bool IsLoaded = false;
  bool IsShowed = false;
  bool IsRetrying = false;
  int RetryCount = 0;       // Failed loads since the last success or give-up.
  std::string AdNetwork{};  // The mediated source that filled it.
};

// The logic of every full-screen unit: its slots, the retries, the pause while an ad is up and the preload after it.
// A network's adapter supplies the calls into its SDK, and turns the SDK's events into the state callbacks.
class FullscreenAdapterBase : public AdTypeAdapterBase, public virtual IFullscreenAdapter {
 public:
  static constexpr int MaxLoad = 3;

  void Create() override;
  void Load() override;
  void Show(Action<bool> onComplete, const std::string& placement, Action<bool> onRequestShow, float delay) override;
  void StartCountdown() override;
  void Destroy() override;
  void SetCallback(FullscreenCallbacks callbacks) final;

  bool IsLoaded() const override;
  bool IsShowed() const override;
  bool IsRetrying() const override;

  // The four formats take theirs from their sections instead.
  virtual int MaxRetryCount() const { return maxRetryCount_; }
  void SetMaxRetryCount(int count) { maxRetryCount_ = count; }

  bool PreloadAdsAfterClose = true;
  bool PreloadAdsAfterShowFail = true;

 protected:
  static constexpr char NOT_READY[] = "Ad is not ready";

  FullscreenAdapterBase(AdapterKind kind, std::shared_ptr<const FullScreenSettings> settings, bool isTesting,
                        int priority);

  // The format's side.
  virtual EWayToLoadAds ConfiguredWayToLoadAds() const = 0;
  virtual bool CloseWithReward() const { return IsShowSuccess; }

  // The network's side.
  virtual bool HasFullscreenView() const = 0;
  virtual void CreateFullscreenView() = 0;
  virtual void LoadSlot(int index) = 0;
  virtual bool ShowSlot(const std::string& placement, float delay) = 0;  // Slot `ShowIndex`; false if it cannot.
  virtual void DestroyFullscreenView() = 0;

  virtual bool SkipCreate() { return false; }
  virtual bool SkipLoad();
  virtual bool SkipShow(const Action<bool>& onComplete, const std::string& placement, const Action<bool>& onRequestShow,
                        float delay);
  virtual bool SkipDestroy() { return false; }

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

  int MaxLoadAdAtTheSameTime() const { return static_cast<int>(UnitStatusList.size()); }
  UnitStatus& ShowSlotStatus() { return UnitStatusList.at(ShowIndex); }

  std::vector<UnitStatus> UnitStatusList;
  int ShowIndex = 0;  // The slot that is shown next, or was shown last.
  std::string AdPlacement;

 private:
  void LoadInternal();
  bool ChooseLoadedSlot();
  void RetryLater(int index);
  Routine RetryLoadWithBackoff(int index);
  void ActionAfterMaxRetry(int index);
  void EndShow(bool result);
  void Report(const UnitStatus& slot, AdEvent event) const;

  EWayToLoadAds WayToLoadAds = EWayToLoadAds::OnlyOne;
  int maxRetryCount_ = 0;
  bool IsShowSuccess = false;  // This show has had its impression.
  bool isCallerWaiting_ = false;
  bool hasPausedGame_ = false;
  FullscreenCallbacks callbacks_;
};

}  // namespace Kivra::Mediation
