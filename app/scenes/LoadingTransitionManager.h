#pragma once

#include <string>
#include <vector>

#include "app/App.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "sdk/core/SingletonComponent.h"

namespace Kivra::inline SceneSystem {

// The screen that covers a scene load: an animation in, one out, and for one type a progress bar.
class LoadingTransitionManager : public SingletonComponent<LoadingTransitionManager> {
 public:
  enum class TransitionType { Zoom, FadeProgress, FadeIconLoading };

  struct TransitionInfo {
    TransitionType transitionType = TransitionType::Zoom;
    std::string nameAnimIn;
    std::string nameAnimOut;
  };

  // Each callback runs once.
  void ActiveLoading(TransitionType type, Action<> startIn = nullptr, Action<> endIn = nullptr);
  void DisableLoading(Action<> startOut = nullptr, Action<> endOut = nullptr);

  // `percent` runs from 0 to 1. The bar follows at once, whatever the speed.
  void FillLoading(float percent, float speed = 0, Action<> callBack = nullptr);
  void FillLoadingForType2(float percent, float speed = 0, Action<> callBack = nullptr);  // Only for `FadeProgress`.

  // The animations' events.
  void StartLoadingInAnimEvent() { std::exchange(callBackStartAnimInEvent, nullptr)(); }
  void EndLoadingInAnimEvent() { std::exchange(callBackEndAnimInEvent, nullptr)(); }
  void StartLoadingOutAnimEvent() { std::exchange(callBackStartAnimOutEvent, nullptr)(); }
  void EndLoadingOutAnimEvent();

  Ref<Animator> animator;
  Ref<Image> fillProgressImage;  // Stretched over the width of its parent.
  Ref<Label> percentTxt;
  bool isShowVersion = true;
  Ref<Label> versionTxt;
  std::vector<TransitionInfo> listTransitionInfo;
  std::string nameAnimIdle = "LoadingTransitionIdle";

 protected:
  void OnCreate() override;

 private:
  TransitionInfo RunningInfo() const;

  std::string version;
  TransitionType currentTransitionTypeRunning = TransitionType::Zoom;
  Vec2 sizeFill{0};
  Action<> callBackStartAnimInEvent;
  Action<> callBackEndAnimInEvent;
  Action<> callBackStartAnimOutEvent;
  Action<> callBackEndAnimOutEvent;
};

// A transition screen with all three types, which lasts the whole run.
Ref<LoadingTransitionManager> MakeLoadingTransition();

}  // namespace Kivra::inline SceneSystem
