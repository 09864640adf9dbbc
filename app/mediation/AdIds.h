#pragma once

#include "app/App.h"
#include "sdk/mediation/controls/AdIds.h"

// The SDK's group ids and placements, with room for the game's own.
namespace Vantorel {

struct EAppOpenID : Mediation::AppOpenID {};
struct EBannerID : Mediation::BannerID {};
struct EInterstitialID : Mediation::InterstitialID {};
struct EInterstitialPlacement : Mediation::InterstitialPlacement {};
struct ENativeFullscreenID : Mediation::NativeFullscreenID {};
struct ERewardedID : Mediation::RewardedID {};
struct ERewardedPlacement : Mediation::RewardedPlacement {};

}  // namespace Vantorel
