#pragma once

#include "sdk/analytics-platform/AnalyticsInstance.h"

namespace Kivra::AnalyticsPlatform {

// Switches the platform's collection on and asks it for the app instance id.
class FirebaseAnalyticsAdapter : public IAnalyticsAdapter {
 public:
  static void Initialize();

  EAnalyticsPlatform AnalyticsPlatform() const override { return EAnalyticsPlatform::Firebase; }
  void PrepareForInit() override;
  void GetInstanceId(Action<const std::string&> onId) override;
  void Dispose() override {}
};

}  // namespace Kivra::AnalyticsPlatform
