#pragma once

#include <string>

#include "app/analytics/TrackingParamCustom.h"
#include "app/toast/ToastManager.h"
#include "game/Game.h"

// How the game answers the player: with a toast, or with a rewarded ad.
namespace Kettlemoor {

void ShowToast(std::string text, ToastItemType type);

void SetAdLocation(TrackingParamCustom::Location location);
void ShowRewardFailed();
// Does nothing while an ad is already on its way, so that the second tap of a double tap is not told that it failed.
void RequestRewardedAd(Action<bool> onResult);
// Runs `onEarned` after an ad that was watched to its end; anything else tells the player that the reward failed.
void WatchRewardedAd(TrackingParamCustom::Location location, Action<> onEarned);

}  // namespace Kettlemoor
