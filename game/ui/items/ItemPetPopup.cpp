/*
 * Shows one pet as a card and handles its selection. A press records the pet as selected, equips
 * it if it is unlocked, and sends an event with its id.
 */
#include "game/ui/items/ItemPetPopup.h"

#include "app/gameplay/GameEvent.h"
#include "app/monitor/GameData.h"
#include "engine/platform/Log.h"
#include "game/gameplay/data/GameConfig.h"
#include "game/ui/popups/PetShopPopup.h"
#include "sdk/core/ComponentEventExtensions.h"

namespace Kettlemoor {

void ItemPetPopup::Initialize() {
  const PetDatas::PetData* pet = GameConfig::I()->petDatas.GetPetDataById(id);
  if (pet && icon) icon->SetSprite(pet->icon);
  UpdateUI();
}

void ItemPetPopup::UpdateUI() {
  const PetDatas::PetData* pet = GameConfig::I()->petDatas.GetPetDataById(id);
  // A pet with no unlock currency counts as owned even without a recorded unlock. An unknown id
  // has only that record to go by.
  const bool owned = GameData::I()->CheckPetUnlock(id) || (pet && pet->currencyUnlockItem == CurrencyUnlockItem::None);
  ShowMarks(owned, owned && id == GameData::I()->CurrentEquippedPet(), id == PetShopPopup::PetIdSelected());
  button->SetInteractable(true);
}

void ItemPetPopup::OnSelectButtonPressed() {
  // Stored before the event goes out, so a card that redraws in answer to it reads the new
  // selection.
  PetShopPopup::PetIdSelected() = id;
  if (GameData::I()->CheckPetUnlock(id)) {
    GameData::I()->SetCurrentEquippedPet(id);
  } else {
    Log::Info("Pet {} is locked - preview only!", id);
  }
  DispatchEvent(this, GameEvent::UpdatePetItemChange, id);
}

Ref<SceneObject> MakeItemPetPopup() {
  const Element card = Named(AddCard(nullptr, "ui/card_blue"), "Pet");
  DressItemPopup(*card->Add<ItemPetPopup>());
  return card;
}

}  // namespace Kettlemoor
