/*
 * Maps tutorial progress to separate top-level keys, so the struct that groups the members does
 * not show in the stored record.
 */
#include "app/monitor/TutorialProgressData.h"

#include "sdk/data/RecordFields.h"

namespace Vantorel {

void TutorialProgressData::MapFields(RecordFields& fields) {
  fields("CurrentStep", _tutorialSaveData.currentStep);
  fields("TutorialCompleted", _tutorialSaveData.tutorialCompleted);
  fields("TutorialSkipped", _tutorialSaveData.tutorialSkipped);
  fields("CompletedSteps", _tutorialSaveData.completedSteps);
}

}  // namespace Vantorel
