#pragma once

#include "sdk/analytics-platform/AnalyticsPlatformInstance.h"
#include "sdk/analytics-platform/Waiters.h"
#include "services/analytics/AnalyticsService.h"

namespace Kivra::AnalyticsPlatform {

// Brings the analytics platform up when it is first asked for, and then learns the app instance id.
class FirebaseAdapter : public Object, public IAnalyticsPlatformAdapter {
 public:
  static void Initialize();

  EAnalyticsPlatform AnalyticsPlatform() const override { return EAnalyticsPlatform::Firebase; }
  bool HasInstance() const override { return _firebaseInstance != nullptr; }
  void TryCall(Action<bool> onInitSuccess) override;
  // Only one request waits for the id; any other meanwhile gets the empty id at once.
  void TryGetInstanceId(Action<const std::string&> onSuccess) override;
  void Dispose() override;

 private:
  void Init();
  void OnDependenciesChecked(Services::DependencyStatus status);
  void OnInstanceId(const std::string& id);

  Services::AnalyticsService* _firebaseInstance = nullptr;
  std::string _firebaseInstanceId;
  bool _isWaitingForInstanceId = false;
  bool _isInitializing = false;
  Waiters<bool> OnInitSuccessEvent;
  Waiters<const std::string&> OnSetFirebaseInstanceId;
};

}  // namespace Kivra::AnalyticsPlatform
