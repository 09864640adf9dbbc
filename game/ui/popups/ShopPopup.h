#pragma once

#include "engine/scene/Template.h"
#include "game/gameplay/data/ShopItemData.h"
#include "game/ui/popups/Popup.h"

namespace Kettlemoor {

// The booster shop: an `ItemShop` for each row of the shop table.
class ShopPopup : public Popup {
 public:
  Ref<SceneObject> pack1;  // Holds the entries.
  Ref<Button> btnClose;
  Template itemShopTemplate;

 protected:
  void OnCreate() override;
  void OnStart() override;
  void OnDisable() override;

 private:
  void SpawnItemShop();

  ShopItemData shopItemData;
};

Ref<SceneObject> MakeShopPopup();

}  // namespace Kettlemoor
