#pragma once

#include <optional>
#include <vector>

#include "engine/scene/Template.h"
#include "game/Game.h"
#include "game/gameplay/data/BoosterItemData.h"

namespace Engine {
class SkeletonGhost;
class SkeletonRenderer;
}  // namespace Engine

namespace Kettlemoor::GamePlay {

class BasePlayerController;

// Turns the player's booster stock into a shield, a burst of speed or a trap. It is ready a second after it starts.
class BoosterSystem : public Component {
 public:
  bool UseBooster(BoosterType type);           // Without stock it offers an ad, and is true whatever comes of that.
  bool CanUseBooster(BoosterType type) const;  // Looks only at the cooldown.
  float GetCooldownTime(BoosterType type) const;
  Sprite GetBoosterIcon(BoosterType type) const;
  bool IsBoosterUnlocked(BoosterType type) const;
  void UnlockBooster(BoosterType type);  // If the base's level allows it.

  // The effects alone, without stock or cooldown.
  void ActivateBoosterAction(BoosterType type, const BoosterData& data);
  void ActivateShield(float duration);
  void ActivateSpeed(float duration);
  void PlaceTrap();
  bool IsShieldActive() const { return shieldActive; }
  bool IsSpeedActive() const { return speedActive; }

  std::vector<BoosterData> availableBoosters;
  Template trapTemplate;
  float trapDuration = 5;
  Ref<SceneObject> shieldObject;
  Ref<SkeletonRenderer> skeletonShield;
  Ref<SkeletonGhost> skeletonSpeed;

 protected:
  void OnCreate() override;
  void OnStart() override;
  void OnUpdate() override;

 private:
  void SetUpBoosterSystem();
  int GetBoosterIndex(BoosterType type) const;           // -1 for none.
  std::optional<float> TimerOf(BoosterType type) const;  // None without a row, or before the set-up.
  void Trigger(int index);
  void OfferAd(int index);
  Routine ShieldEffect(float duration);
  Routine SpeedEffect(float duration);
  void ShowShield();
  void BreakShield();
  void SetSpeedActive(bool active);

  Ref<BasePlayerController> playerController;
  std::vector<float> cooldownTimers;  // By row; a booster is cooling down while its timer is above 0.
  bool shieldActive = false;
  bool speedActive = false;
  RoutineHandle shieldRoutineHandle;
  RoutineHandle speedRoutineHandle;
};

}  // namespace Kettlemoor::GamePlay
