#pragma once

#include "engine/tween/Ease.h"
#include "game/gameplay/tutorial/TutorialData.h"
#include "game/ui/popups/Popup.h"

namespace Kettlemoor {

class TutorialManager;

// One step of a tutorial. It takes one press for each showing; the manager hides it.
class TutorialPopup : public Popup {
 public:
  void Setup(const TutorialData& tutorialData, const TutorialData::stepData& stepData, Ref<TutorialManager> manager);
  void AnimateIn();
  void AnimateOut(Action<> onComplete);
  void OnNextButtonClick();
  void OnSkipButtonClick();

  Ref<Label> titleText, descriptionText, nextButtonText;
  Ref<Button> nextButton, skipButton;  // Optional.
  Ref<Image> backgroundImage;          // Left out of steps in which the player has to reach the stick.
  float fadeInDuration = 0.3f;
  float fadeOutDuration = 0.2f;
  Ease fadeEase = Ease::OutQuad;

 protected:
  void OnCreate() override;

 private:
  void SetupButtons(const TutorialData& tutorialData, const TutorialData::stepData& stepData);

  Ref<TutorialManager> tutorialManager;
};

Ref<SceneObject> MakeTutorialPopup();

}  // namespace Kettlemoor
