/*
 * Shows banners and full-screen ads, and passes the outcome of the latter back to the game.
 * SetupAds copies the remote settings into the shared static ones, and the banner code reads only
 * that copy, so it has to run first. An expanded banner starts a routine that later swaps it for
 * the small one. The result of a full-screen ad reaches the caller's callbacks through a routine,
 * at the end of a frame at the earliest.
 */
#include "game/gameplay/session/GameController.h"

#include "engine/platform/Device.h"
#include "engine/platform/Log.h"
#include "game/remote/GamePlayRemoteConfig.h"
#include "game/ui/Feedback.h"
#include "sdk/mediation/controls/BannerControl.h"
#include "sdk/mediation/controls/InterstitialControl.h"

namespace Kettlemoor::GamePlay {
namespace {

constexpr float BANNER_SWAP_DELAY = 0.5f;
constexpr float DELAY_WITHOUT_GRAPHICS = 0.1f;

// The callbacks are taken by value because a coroutine keeps its own copies of such parameters,
// while references could dangle across the waits.
Routine FinishInterstitial(bool isSuccess, Action<> callback, Action<> callbackFail) {
  co_await EndOfFrame{};
  if (!Device::Current().hasGraphics) co_await Seconds{DELAY_WITHOUT_GRAPHICS};
  if (isSuccess) {
    callback();
  } else {
    Log::Info("[qev_ShowInterstitial] Gọi callbackFail");
    callbackFail();
  }
}

}  // namespace

void GameController::SetupAds() {
  const auto remote = GamePlayRemoteConfig::Instance();
  // The whole struct is replaced, so a member not named here goes back to its default.
  Static() = {.isAllowShowNativeAd = remote->isAllowShowNativeAd,
              .isExpandNativeAd = remote->isExpandNativeAd,
              .isExpandNativeAdVer104upper = remote->isExpandNativeAdVer104upper,
              .timeTurnOffNativeCollapse = remote->timeTurnOffNativeCollapse};
}

void GameController::ShowBanner(bool isExpand) {
  if (!Static().isAllowShowNativeAd) {
    Log::Info("<color=green>qev_ShowBannerNormal</color>");
    Mediation::BannerControl::Instance()->Show("none");
    return;
  }
  Log::Info("<color=green>qev_ShowBannerNative</color>,<color=yellow>isExpand: {}</color>", ToText(isExpand));
  Mediation::BannerControl::Instance()->Show("native", isExpand);
  if (!isExpand) return;
  // A timer still running for an earlier banner would hide the newly expanded one too soon.
  collapseRoutine_.Stop();
  collapseRoutine_ = RunRoutine(CollapseBanner());
}

Routine GameController::CollapseBanner() {
  // With a setting of 10, the banner goes at 10 s and returns unexpanded at 10.5 s.
  co_await Seconds{Static().timeTurnOffNativeCollapse};
  Mediation::BannerControl::Instance()->Hide(AdPositionSDK::Bottom);
  co_await Seconds{BANNER_SWAP_DELAY};
  Mediation::BannerControl::Instance()->Show("native");
}

void GameController::ShowInterstitial(Action<> callback, Action<> callbackFail,
                                      TrackingParamCustom::Location location) {
  SetAdLocation(location);
  // The lambda holds copies of both callbacks, as the result may come after this method has
  // returned.
  const auto onResult = [=, this](bool isSuccess) { OnInterstitialFinishAction(isSuccess, callback, callbackFail); };
  Mediation::InterstitialControl::Instance()->Show({this, onResult}, "none", "", true, true);
}

void GameController::OnInterstitialFinishAction(bool isSuccess, Action<> callback, Action<> callbackFail) {
  StartRoutine(FinishInterstitial(isSuccess, std::move(callback), std::move(callbackFail)));
}

}  // namespace Kettlemoor::GamePlay
