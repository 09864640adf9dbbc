/*
 * Copies the shop table when the popup is created and builds one entry per booster row in
 * `OnStart`. Hiding the popup brings back the play screen's banner.
 */
#include "game/ui/popups/ShopPopup.h"

#include "game/gameplay/data/GameConfig.h"
#include "game/ui/items/ItemShop.h"
#include "widgets/Widgets.h"

namespace Kettlemoor {

void ShopPopup::OnCreate() {
  Popup::OnCreate();
  // A copy, taken before `OnStart` reads it; later changes to the configuration do not reach this
  // popup.
  shopItemData = GameConfig::I()->shopItemData;
}

void ShopPopup::OnStart() {
  btnClose->onClick.Add(this, [this] { ClosePopup<ShopPopup>(); });
  SpawnItemShop();
}

void ShopPopup::OnDisable() {
  Popup::OnDisable();
  ShowPlayBanner();
}

void ShopPopup::SpawnItemShop() {
  for (const BoosterItem& booster : shopItemData.ListBoosterItem) {
    Named(itemShopTemplate.Instantiate(pack1), ToText(booster.boosterType))->Get<ItemShop>()->SetData(booster);
  }
}

Ref<SceneObject> MakeShopPopup() {
  const PopupParts frame = PopupFrame("ShopPopup", "Boosters");
  const auto popup = AddPopup<ShopPopup>(frame);
  popup->pack1 = frame.body;
  popup->btnClose = frame.close;
  popup->itemShopTemplate = MakeItemShop;
  // The footer gets no buttons in this popup.
  Hidden(frame.footer);
  return frame.root;
}

}  // namespace Kettlemoor
