#pragma once

#include <string>
#include <vector>

#include "app/monitor/TutorialProgressData.h"
#include "engine/scene/SceneObject.h"
#include "game/Game.h"

namespace Kettlemoor {

// One tutorial: a few steps, shown in order.
struct TutorialData {
  struct stepData {
    std::string description;
    Ref<SceneObject> targetUIElement;  // What to highlight, if anything.
    Vec2 arrowOffset{0};
    bool blockInput = true;
    float delay = 0;         // Seconds before it shows.
    bool isStepDone = true;  // False for a step that ends when the player acts, or by itself.
    bool isShowNextButton = true;
  };

  TutorialStep step = TutorialStep::None;
  std::string title;
  std::vector<stepData> stepDataList;
  bool isCompleteTutorialStep = false;  // Finishing it marks the whole tutorial as completed.
};

std::vector<TutorialData> MakeTutorialTable(Ref<SceneObject> joystick);

}  // namespace Kettlemoor
