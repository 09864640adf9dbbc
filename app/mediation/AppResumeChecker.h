#pragma once

#include <map>

#include "sdk/core/SingletonComponent.h"
#include "sdk/mediation/Mediation.h"
#include "services/ads/admob/MobileAds.h"

namespace Kivra::Mediation {

enum class EMediationAppOpen { None, Admob, Max, Yandex };  // Only AdMob has a notifier.

// Asks for the resume ad whenever the app comes back from the background.
class AppResumeChecker : public SingletonComponent<AppResumeChecker> {
 public:
  void SetEventAppState(EMediationAppOpen mediationAppOpen);
  void RemoveEventAppState(EMediationAppOpen mediationAppOpen);
  void SetStartMediationAppOpen(EMediationAppOpen mediationAppOpen) { startMediationAppResume = mediationAppOpen; }

  EMediationAppOpen startMediationAppResume = EMediationAppOpen::Admob;

 protected:
  void OnCreate() override;
  void OnDestroy() override { RemoveEventAppState(startMediationAppResume); }

 private:
  void OnAdmobAppStateChanged(AppState state);

  std::map<EMediationAppOpen, bool> mediationAddedEvent;
};

}  // namespace Kivra::Mediation
