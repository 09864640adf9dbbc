#pragma once

#include <string_view>

#include "engine/scene/SceneObject.h"
#include "game/Game.h"

namespace Kettlemoor::GamePlay {

// Operations for controls to be bound to: they tell the tutorial of shop actions, and start, skip or reset it.
class TutorialIntegration : public Component {
 public:
  void TriggerShopOpened();
  void TriggerShopItemSelected();
  void TriggerItemPurchased();

  void StartTutorial();
  void SkipTutorial();
  void ResetTutorial();

  bool enableTutorialEvents = true;
  bool debugTutorialEvents = false;

 protected:
  void OnStart() override;

 private:
  void Trigger(std::string_view event, std::string_view description);
};

}  // namespace Kettlemoor::GamePlay
