#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/Game.h"

namespace Kettlemoor {

// Covers the game scene, which it loads beneath itself, with a bar that fills in a fixed time; then it unloads itself.
class SplashLoading : public Component {
 public:
  static constexpr int SPLASH_SCENE = 0;
  static constexpr int GAME_SCENE = 1;

  static Event<>& OnLoadingAction();      // The fill starts.
  static Event<>& LoadCompletedAction();  // The fill has ended.
  static bool IsLoadingCompleted();

  void SetupGameAction();  // Reports an error when the saved records take too long to load.
  void Show(bool isShow) { Self().SetActive(isShow); }

  // Places for a game's own tracking.
  void TrackingLoadStart() {}
  void TrackingLoadEnd(bool /*isloadSuccess*/, float /*loadingTime*/) {}
  void DebugLevelStarSave() {}

  Ref<Image> loadingImage;
  Ref<Label> txtLoading;
  float loadingDuration = 3;

 protected:
  void OnEnable() override { StartRoutine(LoadingAction()); }
  void OnStart() override;

 private:
  Routine LoadingAction();
  Routine CompleteLoading();
  void ShowPercentage();
};

Ref<SplashLoading> MakeSplash();

}  // namespace Kettlemoor
