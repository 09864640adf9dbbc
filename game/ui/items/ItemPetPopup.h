#pragma once

#include "game/ui/items/ItemPopup.h"

namespace Kettlemoor {

// One pet of the pet shop; `id` is the pet's. Selecting an owned one equips it.
class ItemPetPopup : public ItemPopup {
 public:
  using ItemPopup::Initialize;
  void Initialize() override;
  void UpdateUI() override;
  void OnSelectButtonPressed() override;
  void SelectPet() { OnSelectButtonPressed(); }
};

Ref<SceneObject> MakeItemPetPopup();

}  // namespace Kettlemoor
