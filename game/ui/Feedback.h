#pragma once

#include <string>

#include "app/analytics/TrackingParamCustom.h"
#include "app/toast/ToastManager.h"
#include "game/Game.h"

// How the screens answer a press: with a toast, or with a rewarded ad.
namespace Kettlemoor {

void ShowToast(std::string text, ToastItemType type);

void SetAdLocation(TrackingParamCustom::Location location);
void ShowRewardFailed();
// Runs `onEarned` after an ad that was watched to its end; anything else tells the player that the reward failed.
void WatchRewardedAd(TrackingParamCustom::Location location, Action<> onEarned);

}  // namespace Kettlemoor
