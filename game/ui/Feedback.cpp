/*
 * Passes toasts, ad locations and rewarded ads on to the singletons that handle them.
 */
#include "game/ui/Feedback.h"

#include "sdk/analytics-platform/tracking/TrackingManager.h"
#include "sdk/mediation/controls/RewardControl.h"

namespace Kettlemoor {

void ShowToast(std::string text, ToastItemType type) { ToastManager::I()->Show({std::move(text)}, type); }

void SetAdLocation(TrackingParamCustom::Location location) { TrackingManager::I()->SetLocation(ToText(location)); }

void ShowRewardFailed() { ShowToast("Reward failed", ToastItemType::Error); }

void RequestRewardedAd(Action<bool> onResult) {
  if (!Mediation::RewardControl::I()->IsBusy()) Mediation::RewardControl::I()->Show(std::move(onResult));
}

void WatchRewardedAd(TrackingParamCustom::Location location, Action<> onEarned) {
  // Comes first, because the request itself carries no location.
  SetAdLocation(location);
  // While the control is busy the request drops this callback, so neither the reward nor the
  // failure toast follows.
  RequestRewardedAd([onEarned](bool earned) { earned ? onEarned() : ShowRewardFailed(); });
}

}  // namespace Kettlemoor
