#pragma once

#include "app/gameplay/BoosterType.h"
#include "game/Game.h"
#include "widgets/Controls.h"

namespace Kettlemoor {

// One booster on the HUD. It keeps its stock count current; the HUD sees to the cooldown and the lock.
class BoosterButton : public Component {
 public:
  void SetData();
  void UpdateAmount();
  void LockBooster() { ShowLock(true); }
  void UnlockBooster() { ShowLock(false); }

  Ref<Button> GetButton() const { return button; }
  Ref<Label> GetCooldownText() const { return cooldownText; }
  Ref<Image> GetIcon() const { return icon; }
  BoosterType GetBoosterType() const { return boosterType; }

  BoosterType boosterType = BoosterType::None;
  bool isUnlocked = false;  // As of the first frame.
  Ref<Label> cooldownText;
  Ref<Image> icon, lockIcon;
  Ref<Button> button;
  // Optional.
  Ref<Image> adIcon;
  Ref<SceneObject> amountObj;
  Ref<Label> amountText;

 protected:
  void OnEnable() override;
  void OnStart() override { SetData(); }
  void OnDisable() override;

 private:
  void ShowLock(bool locked);
};

Ref<BoosterButton> AddBoosterButton(Element parent, BoosterType type);

}  // namespace Kettlemoor
