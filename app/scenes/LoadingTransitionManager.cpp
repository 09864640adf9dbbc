/*
 * Plays the loading screen's animations and moves its progress bar. ActiveLoading remembers the
 * type and starts its in animation; DisableLoading later plays the out animation of that
 * remembered type. Callbacks are stored before the animation starts and run when it raises its
 * events. Once the out animation has ended, the animator goes back to idle.
 */
#include "app/scenes/LoadingTransitionManager.h"

#include "engine/tween/Tweens.h"
#include "sdk/utils/BuildVersionManager.h"

namespace Kivra::inline SceneSystem {
namespace {

constexpr float FILL_SECONDS = 0.02f;

}  // namespace

void LoadingTransitionManager::OnCreate() {
  SingletonComponent::OnCreate();
  if (fillProgressImage) sizeFill = fillProgressImage->GetRect()->Size();
  version = BuildVersionManager::Version();
}

void LoadingTransitionManager::ActiveLoading(TransitionType type, Action<> startIn, Action<> endIn) {
  currentTransitionTypeRunning = type;
  callBackStartAnimInEvent = std::move(startIn);
  callBackEndAnimInEvent = std::move(endIn);
  versionTxt->SetText(isShowVersion ? version : "");
  versionTxt->GetObject()->SetActive(true);
  if (type == TransitionType::FadeProgress) {
    // A tween left from an earlier load would go on raising the bar after the reset below.
    Tweens::Kill(fillProgressImage);
    fillProgressImage->GetRect()->SetSizeDelta({0, sizeFill.y});
    fillProgressImage->SetFillAmount(0);
    percentTxt->SetText("0%");
  }
  animator->Play(RunningInfo().nameAnimIn);
}

void LoadingTransitionManager::DisableLoading(Action<> startOut, Action<> endOut) {
  callBackStartAnimOutEvent = std::move(startOut);
  callBackEndAnimOutEvent = std::move(endOut);
  versionTxt->GetObject()->SetActive(false);
  animator->Play(RunningInfo().nameAnimOut);
}

void LoadingTransitionManager::FillLoading(float percent, float /*speed*/, Action<> callBack) {
  percentTxt->SetText(ToText(percent * 100) + "%");
  Tweens::Kill(fillProgressImage);
  // Real time keeps the bar moving while game time is stopped.
  Tweens::Fill(fillProgressImage, percent, FILL_SECONDS)
      .SetEase(Ease::InOutQuad)
      .SetRealTime()
      .OnComplete(std::move(callBack));
}

// For the other types the call does nothing, and the callback is dropped without running.
void LoadingTransitionManager::FillLoadingForType2(float percent, float speed, Action<> callBack) {
  if (currentTransitionTypeRunning == TransitionType::FadeProgress) FillLoading(percent, speed, std::move(callBack));
}

void LoadingTransitionManager::EndLoadingOutAnimEvent() {
  // First, so that a transition which the callback begins is not cut short.
  animator->Play(nameAnimIdle);
  // The member is emptied before the call, so a callback that calls DisableLoading can store a new
  // one.
  std::exchange(callBackEndAnimOutEvent, nullptr)();
}

LoadingTransitionManager::TransitionInfo LoadingTransitionManager::RunningInfo() const {
  const auto found =
      std::ranges::find(listTransitionInfo, currentTransitionTypeRunning, &TransitionInfo::transitionType);
  // A type missing from the list falls back to the first type's state names.
  if (found != listTransitionInfo.end()) return *found;
  return {.nameAnimIn = "LoadingTransitionInType1", .nameAnimOut = "LoadingTransitionOutType1"};
}

}  // namespace Kivra::inline SceneSystem
