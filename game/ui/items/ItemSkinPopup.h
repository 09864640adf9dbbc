/*
 * Declares a skin card on top of the shared popup base. Rarity, flags and sprites come in through
 * setters that end in one private refresh. The public sprite fields can be written directly too,
 * but then UpdateUI or ForceUpdateSprite has to follow.
 */
#pragma once

#include "game/gameplay/data/CharacterDatas.h"
#include "game/ui/items/ItemPopup.h"

namespace Kettlemoor {

// One skin of the skin shop; `id` is its index in the skin table. It only shows the state that the shop gives it.
class ItemSkinPopup : public ItemPopup {
 public:
  using ItemPopup::Initialize;
  // Without the using line above, this override would hide the overload that takes an id.
  void Initialize() override;
  void UpdateUI() override { UpdateSpriteByRarityAndState(); }
  void ForceUpdateSprite() { UpdateSpriteByRarityAndState(); }
  void UpdateItemState(bool unlocked, bool equipped, bool selected);
  void ShowFrame(bool show);

  SkinRarity GetSkinRarity() const { return skinRarity; }
  void SetSkinRarity(SkinRarity rarity);
  void SetupSpritesForRarity(SkinRarity rarity, Sprite normal, Sprite selected, Sprite equipped);
  void SetupStateImages(Ref<Image> selectedImage, Ref<Image> equippedImage);
  void ForceSetupImageReferences();

  Ref<Image> Icon() const { return icon; }
  Ref<SceneObject> LockObj() const { return lockObj; }
  Ref<SceneObject> SelectedObj() const { return selectedObj; }
  Ref<SceneObject> EquippedObj() const { return equippedObj; }

  SkinRarity skinRarity = SkinRarity::Rate;
  Ref<SceneObject> BackgroundObj;
  Ref<SceneObject> frameObj;  // The lottery's highlight.
  Sprite skinSpriteSelected, skinSpriteEquipped, skinSpriteNormal;

 private:
  void SetupImageReferences();
  void UpdateSpriteByRarityAndState();
  Sprite GetSpriteForCurrentState() const;
  const char* GetCurrentStateString() const;

  // Looked up from BackgroundObj and the two marks, so look them up again after replacing one of
  // those objects.
  Ref<Image> backgroundImage, selectedObjImage, equippedObjImage;
  // The unlocked flag feeds only the marks and plays no part in choosing the background.
  bool isUnlocked = false, isEquipped = false, isSelected = false;
};

Ref<SceneObject> MakeItemSkinPopup();

}  // namespace Kettlemoor
