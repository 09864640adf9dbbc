#pragma once

#include <string>

#include "engine/core/Color.h"
#include "engine/scene/SceneObject.h"
#include "game/Game.h"

namespace Engine {
class SkeletonRenderer;
class WorldLabel;
}  // namespace Engine

namespace Kettlemoor::GamePlay {

class GreenStand;
class MogwickEntity;
class PlayerBase;

// One place of a base. It holds a creature and gathers that creature's income until the owner collects it.
// A slot that is not empty and has no creature is reserved for one that is walking to it.
class Slot : public Component {
 public:
  int ID() const { return id; }
  void SetID(int value) { id = value; }
  bool IsEmpty() const { return isEmpty; }
  void SetIsEmpty(bool value) { isEmpty = value; }
  bool IsLocked() const { return isLocked; }
  void SetIsLocked(bool value) { isLocked = value; }
  Ref<MogwickEntity> CurrentMogwick() const { return currentMogwick; }
  int MoneyPerSecond() const { return moneyPerSecond; }
  int TotalMoneyGenerated() const { return totalMoneyGenerated; }
  float MoneyGenerationTime() const { return moneyGenerationTime; }
  bool IsFree() const { return isEmpty && !isLocked; }
  bool HoldsMogwick() const { return !isEmpty && currentMogwick; }
  std::string GetSlotInfo() const;

  // The creature.
  bool CanAcceptMogwick(Ref<MogwickEntity> entity) const { return IsFree() && entity; }
  bool AddMogwick(Ref<MogwickEntity> entity);
  Ref<MogwickEntity> RemoveMogwick();  // The creature lives on.
  void ClearSlot();                    // The creature is destroyed.
  void ResetSlot();                    // Also locks the slot and removes its saved entries.
  void ResetSlotMogwickOnly();         // Locks it too, but leaves its looks and saved entries alone.
  void FinalizeStealSuccess();
  void ForgetMogwick();  // Empties the slot and touches neither the creature nor the saved entries.

  // Income.
  void StopMoneyGeneration();
  void PauseMoneyGeneration();
  void ResumeMoneyGeneration();
  void UpdateMoneyPerSecond();
  bool HasMoneyToCollect() const { return totalMoneyGenerated > 0; }
  int CollectMoney();
  void SetTotalMoneyGenerated(int amount);
  void SetMoneyGenerationTime(float time);

  void UnlockSlot();
  void LockSlot();
  void Refresh();  // Its looks and its label.

  // Makes the saved entries say what the slot holds. Only the local player's slots have any.
  void WriteSavedEntries() const;

  int id = 0;
  bool isEmpty = true;
  bool isLocked = true;
  Ref<MogwickEntity> currentMogwick;  // Also while a thief carries it.
  Ref<GreenStand> greenStand;
  int moneyPerSecond = 0;
  int totalMoneyGenerated = 0;
  float moneyGenerationTime = 0;
  Ref<WorldLabel> totalMoneyText;
  Color earningsColor;  // Of that label, while there is money to collect.
  Ref<SkeletonRenderer> SlotSpine;
  Ref<PlayerBase> parentBase;

 protected:
  void OnCreate() override;
  void OnStart() override { UpdateLabels(); }

 private:
  int Number() const { return id + 1; }  // As messages count.
  bool IsSaved() const;
  void RemoveSavedEntries() const;
  void StartMoneyGeneration();
  Routine GenerateMoney();
  void UpdateVisuals();
  void UpdateLabels();

  RoutineHandle moneyGenerationRoutineHandle;
  bool isGeneratingMoney = false;
};

}  // namespace Kettlemoor::GamePlay
