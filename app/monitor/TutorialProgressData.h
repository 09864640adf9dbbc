/*
 * Holds tutorial progress as one small struct behind getters and setters, each setter going
 * through Store. The defaults describe a player for whom no tutorial is due.
 */
#pragma once

#include "app/App.h"
#include "sdk/data/Data.h"

namespace Vantorel {

// Saved by number.
enum class TutorialStep { None, Welcome, MoveTut, OpenShop, SelectItem, BuyItem, SellItem, Complete };
// Must list the same steps as the enum. Add new steps at the end: one placed before OpenShop would
// turn its stored 3 into another step.
BOOST_DESCRIBE_ENUM(TutorialStep, None, Welcome, MoveTut, OpenShop, SelectItem, BuyItem, SellItem, Complete)

struct TutorialStepSaveData {
  TutorialStep currentStep = TutorialStep::None;
  bool tutorialCompleted = true;  // On purpose: the tutorial runs only once it has been asked for.
  bool tutorialSkipped = false;
  int completedSteps = 0;
};

// The saved progress through the tutorial.
class TutorialProgressData : public Kivra::Data::Data<TutorialProgressData> {
 public:
  TutorialStep CurrentStep() const { return _tutorialSaveData.currentStep; }
  void SetCurrentStep(TutorialStep value) { Store(_tutorialSaveData.currentStep, value); }
  bool TutorialCompleted() const { return _tutorialSaveData.tutorialCompleted; }
  void SetTutorialCompleted(bool value) { Store(_tutorialSaveData.tutorialCompleted, value); }
  bool TutorialSkipped() const { return _tutorialSaveData.tutorialSkipped; }
  void SetTutorialSkipped(bool value) { Store(_tutorialSaveData.tutorialSkipped, value); }
  int CompletedSteps() const { return _tutorialSaveData.completedSteps; }
  void SetCompletedSteps(int value) { Store(_tutorialSaveData.completedSteps, value); }

  // Puts back the struct's defaults, so tutorialCompleted becomes true; to run the tutorial again,
  // SetTutorialCompleted(false) must follow.
  void ResetTutorial() { Store(_tutorialSaveData, {}); }

 private:
  void MapFields(RecordFields& fields) override;

  TutorialStepSaveData _tutorialSaveData;
};

}  // namespace Vantorel
