#pragma once

#include "engine/scene/Template.h"
#include "engine/ui/Canvas.h"
#include "game/gameplay/tutorial/TutorialData.h"
#include "sdk/core/SingletonComponent.h"

namespace Kettlemoor {

class TutorialHighlight;
class TutorialPopup;

// Walks the player through one tutorial of the table at a time; it never goes on to the next by itself.
class TutorialManager : public SingletonComponent<TutorialManager> {
 public:
  void StartTutorial();  // The first of the table, unless the tutorial is completed.
  void StartTutorial(TutorialStep step);
  void StartMovementTutorial() { StartTutorial(TutorialStep::MoveTut); }
  void StartShopTutorial() { StartTutorial(TutorialStep::OpenShop); }
  void StartWelcomeTutorial() { StartTutorial(TutorialStep::Welcome); }

  void NextStep();
  void CompleteCurrentStep();  // The player has done what the step asks.
  void SkipTutorial() { CompleteTutorial(); }
  void ResetTutorial();
  void ForceHideHighlight();

  bool IsTutorialActive() const { return tutorialActive; }
  bool IsTutorialCompleted() const { return tutorialCompleted; }
  TutorialStep CurrentStep() const { return currentStep; }
  bool ShouldAutoAdvance() const;
  TutorialStep GetCurrentTutorialStep() const;
  int GetCurrentStepIndex() const { return currentStepIndex; }
  int GetTotalStepsInCurrentTutorial() const;
  bool IsTutorialAvailable(TutorialStep step) const;
  bool CanStartTutorial(TutorialStep step) const { return !tutorialActive && IsTutorialAvailable(step); }

  // Listeners for the shop's bus events, each good for one step. No tutorial subscribes them yet.
  void OnShopOpened();
  void OnShopItemSelected();
  void OnItemPurchased();
  void RemoveShopListeners();

  bool showTutorialOnStart = true;
  bool skipTutorialIfCompleted = true;
  std::vector<TutorialData> tutorialSteps;
  Template tutorialPopupTemplate;  // Without one, or without the next, the steps go on unseen.
  Template highlightTemplate;
  Ref<Canvas> tutorialCanvas;
  Ref<SceneObject> Joystick;

 protected:
  void OnCreate() override;

 private:
  const TutorialData* Tutorial() const;  // The current ones; null outside the table.
  const TutorialData::stepData* Step() const;

  void Begin(int tutorialIndex);
  void ShowCurrentStep();
  void ShowStepScreen();
  void ShowHighlight(const TutorialData::stepData& step);
  void ClearScreen();
  void ScheduleNextStep(float seconds);
  void CompleteTutorial();
  void SaveCompleted(bool completed);

  TutorialStep currentStep = TutorialStep::None;
  int currentTutorialIndex = 0;
  int currentStepIndex = 0;
  bool tutorialActive = false;
  bool tutorialCompleted = false;
  Ref<TutorialPopup> activeTutorialPopup;
  Ref<TutorialHighlight> activeHighlight;
};

// With its popup and highlight. `joystick` is what the movement tutorial points at.
Ref<TutorialManager> MakeTutorialManager(Ref<Canvas> canvas, Ref<SceneObject> joystick);

}  // namespace Kettlemoor
