/*
 * Subscribes to the AdMob app state notifier and shows the app_resume ad when the app reaches the
 * foreground. A flag per network in mediationAddedEvent pairs each subscription with one removal.
 */
#include "app/mediation/AppResumeChecker.h"

#include <utility>

#include "sdk/mediation/controls/AppOpenControl.h"

namespace Kivra::Mediation {

void AppResumeChecker::OnCreate() {
  SingletonComponent::OnCreate();
  if (IsInstance()) SetEventAppState(startMediationAppResume);
}

void AppResumeChecker::SetEventAppState(EMediationAppOpen mediationAppOpen) {
  // The network test comes first, so other values leave the map untouched. The exchange raises the
  // flag and returns the old one, which turns a repeated call into a no-op.
  if (mediationAppOpen != EMediationAppOpen::Admob || std::exchange(mediationAddedEvent[mediationAppOpen], true))
    return;
  AppStateEventNotifier::AppStateChanged().Add(this, &AppResumeChecker::OnAdmobAppStateChanged);
}

void AppResumeChecker::RemoveEventAppState(EMediationAppOpen mediationAppOpen) {
  if (!std::exchange(mediationAddedEvent[mediationAppOpen], false)) return;
  AppStateEventNotifier::AppStateChanged().Remove(this, &AppResumeChecker::OnAdmobAppStateChanged);
}

void AppResumeChecker::OnAdmobAppStateChanged(AppState state) {
  DefaultLog.Info("[Kivra] Admob App State changed to: {}", state);
  if (state == AppState::Foreground) AppOpenControl::I()->Show(AppOpenID::app_resume);
}

}  // namespace Kivra::Mediation
