#pragma once

#include <vector>

#include "engine/scene/Template.h"
#include "game/gameplay/data/PetDatas.h"
#include "game/ui/popups/Popup.h"

namespace Kettlemoor {

namespace GamePlay {
class ESpine;
}
class ItemPetPopup;

// Lists the pets, previews the selected one beside the player's character, and sells it for an ad or for money.
// The pet in the world changes when the shop closes.
class PetShopPopup : public Popup {
 public:
  static int& PetIdSelected();

  void OnCloseClick();
  void OnBuyAdsClick();
  void OnBuyCashClick();
  void OnBuyDiamondClick();

  // Unlock and equip the pet, or log why not. Cash and diamond prices are both paid in money.
  bool TryBuyPetWithAds(int petId) { return TryBuyPet(petId, CurrencyUnlockItem::Ads); }
  bool TryBuyPetWithCash(int petId) { return TryBuyPet(petId, CurrencyUnlockItem::Cash); }
  bool TryBuyPetWithDiamond(int petId) { return TryBuyPet(petId, CurrencyUnlockItem::Diamond); }

  Ref<Button> btnClose, btnBuyAds, btnBuyDiamond;
  Ref<Button> btnBuyCash;  // Optional.
  Ref<SceneObject> itemContainer;
  Ref<ESpine> characterSpine, petSpine;
  Template itemPetPopupTemplate;
  Ref<Label> txtBuyAdsPrice, txtBuyDiamondPrice, txtBuyCashPrice;

 protected:
  void OnEnable() override;
  void OnStart() override;
  void OnDisable() override;

 private:
  void InitializePetList();
  void ClearPetItems();
  void SelectPetItemInList(int petId);

  void UpdatePetItemChange(int petId);
  void UpdatePetUI();
  void UpdateButtons(int petId);
  void UpdatePetSpine(int petId);
  void UpdateSkinCharacter(int skinIndex);
  void RandomAnimationPet();

  bool TryBuyPet(int petId, CurrencyUnlockItem currency);
  void UnlockPet(int petId);
  void AnnouncePurchase(CurrencyUnlockItem currency);

  std::vector<Ref<ItemPetPopup>> petItems;
};

Ref<SceneObject> MakePetShopPopup();

}  // namespace Kettlemoor
