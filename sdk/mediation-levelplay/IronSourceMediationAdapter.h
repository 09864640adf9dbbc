#pragma once

#include "engine/core/Routine.h"
#include "sdk/mediation/adapters/IMediationAdapter.h"
#include "sdk/mediation/settings/MediationConfigSDK.h"

namespace Services {
struct ImpressionData;
}

namespace Kivra::Mediation {

// Starts the LevelPlay network once the user id and the consent are known, and reports all of its revenue.
class IronSourceMediationAdapter : public IMediationAdapter {
 public:
  static constexpr float WaitForSetUserId = 10;  // Real seconds.

  static void Register();
  IronSourceMediationAdapter();

  MediationType NetworkType() const override { return MediationType::ironSource; }
  bool IsInitialized() const override { return isInitialized_; }
  int Timeout() const override { return 10; }

  // Never reports without an app key, or while the consent form is unanswered.
  void Initialize(const MediationConfigSDK& config) override;
  void SetUserId();  // Runs the start routine, which looks the id up.
  void OnApplicationPause(bool isPaused);

  // Whether the second contains the first, ignoring case.
  static bool IsAdFormat(std::string_view adFormat1, std::string_view adFormat2);

 private:
  Routine Start();
  void StartSdk(const std::string& userId);
  void OnInitSuccess();
  void OnInitFailed(const std::string&) { Report(false); }
  void OnImpressionDataReady(const ImpressionData& impression);
  void OnCallbackOnPaid(double revenue, const std::string& currency, const std::string& adNetwork,
                        const std::string& adUnit, AdTypes type, const std::string& placement) const;
  void Report(bool isSuccess);

  LevelPlaySettings _settings;
  bool isInitialized_ = false;
};

}  // namespace Kivra::Mediation
