#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/Game.h"

namespace Kettlemoor {

// The base of the entries of the skin and pet shops: a card that can be tapped, and is locked, selected or equipped.
class ItemPopup : public Component {
 public:
  virtual void Initialize(int newId);
  virtual void Initialize() {}
  virtual void OnSelectButtonPressed() {}
  virtual void UpdateUI() {}

  int id = 0;
  Ref<Button> button;
  Ref<Image> icon;
  Ref<SceneObject> lockObj, selectedObj, equippedObj;

 protected:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

  void ShowMarks(bool unlocked, bool equipped, bool selected);
};

// Makes a button of the entry's object, and gives it the icon and the three marks.
void DressItemPopup(ItemPopup& item);

}  // namespace Kettlemoor
