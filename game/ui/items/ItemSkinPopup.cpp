/*
 * Keeps the pictures of a skin card in step with its state. The setters store the flags, the
 * rarity or the sprites and end in UpdateSpriteByRarityAndState, which picks the background and
 * fills the two state images. Until Initialize or ForceSetupImageReferences has looked up the
 * background image, a chosen background isn't shown.
 */
#include "game/ui/items/ItemSkinPopup.h"

#include "engine/core/Text.h"
#include "engine/platform/Log.h"
#include "widgets/Widgets.h"

namespace Kettlemoor {

void ItemSkinPopup::Initialize() {
  SetupImageReferences();
  UpdateSpriteByRarityAndState();
}

void ItemSkinPopup::UpdateItemState(bool unlocked, bool equipped, bool selected) {
  isUnlocked = unlocked;
  isEquipped = equipped;
  isSelected = selected;
  ShowMarks(isUnlocked, isEquipped, isSelected);
  UpdateSpriteByRarityAndState();
}

void ItemSkinPopup::ShowFrame(bool show) { frameObj->SetActive(show); }

void ItemSkinPopup::SetSkinRarity(SkinRarity rarity) {
  skinRarity = rarity;
  UpdateSpriteByRarityAndState();
}

void ItemSkinPopup::SetupSpritesForRarity(SkinRarity rarity, Sprite normal, Sprite selected, Sprite equipped) {
  // The sprites are stored before SetSkinRarity, whose refresh then shows them. The rarity picks
  // no sprite by itself; the refresh only names it in the warning.
  skinSpriteNormal = std::move(normal);
  skinSpriteSelected = std::move(selected);
  skinSpriteEquipped = std::move(equipped);
  SetSkinRarity(rarity);
}

void ItemSkinPopup::SetupStateImages(Ref<Image> selectedImage, Ref<Image> equippedImage) {
  selectedObjImage = std::move(selectedImage);
  equippedObjImage = std::move(equippedImage);
  UpdateSpriteByRarityAndState();
}

void ItemSkinPopup::ForceSetupImageReferences() {
  SetupImageReferences();
  Log::Info("Selected image found: {}, equipped image found: {}", ToText(static_cast<bool>(selectedObjImage)),
            ToText(static_cast<bool>(equippedObjImage)));
}

void ItemSkinPopup::SetupImageReferences() {
  // A null object gives a null image, which the refresh skips.
  const auto imageOf = [](const Ref<SceneObject>& object) { return object ? object->Get<Image>() : nullptr; };
  selectedObjImage = imageOf(selectedObj);
  equippedObjImage = imageOf(equippedObj);
  backgroundImage = imageOf(BackgroundObj);
}

void ItemSkinPopup::UpdateSpriteByRarityAndState() {
  if (const Sprite sprite = GetSpriteForCurrentState(); !sprite) {
    Log::Warning("No background sprite found for rarity {} and state {}", ToText(skinRarity), GetCurrentStateString());
  } else if (backgroundImage) {
    backgroundImage->SetSprite(sprite);
  }
  if (selectedObjImage) selectedObjImage->SetSprite(isSelected ? skinSpriteSelected : Sprite{});
  if (equippedObjImage) equippedObjImage->SetSprite(isEquipped ? skinSpriteEquipped : Sprite{});
}

Sprite ItemSkinPopup::GetSpriteForCurrentState() const {
  // Equipped wins over selected, and a state without a sprite of its own falls through. A card
  // fresh from MakeItemSkinPopup has only the normal sprite, so it stays "ui/card_blue" even when
  // equipped.
  if (isEquipped && skinSpriteEquipped) return skinSpriteEquipped;
  if (isSelected && skinSpriteSelected) return skinSpriteSelected;
  return skinSpriteNormal;
}

const char* ItemSkinPopup::GetCurrentStateString() const {
  return isEquipped ? "Equipped" : isSelected ? "Selected" : "Normal";
}

Ref<SceneObject> MakeItemSkinPopup() {
  const Element card = Named(AddCard(nullptr, "ui/card_blue"), "Skin");
  const auto item = card->Add<ItemSkinPopup>();
  item->BackgroundObj = card;
  item->skinSpriteNormal = "ui/card_blue";
  DressItemPopup(*item);
  item->frameObj = Hidden(Named(Stretch(AddPanel(card, "ui/frame_selected"), All(-8)), "Frame"))->GetObject();
  // A child of the frame, so ShowFrame shows and hides the glow with it.
  AddImage(item->frameObj, "ui/glow", Vec2{300})->SetAlpha(0.45f);
  return card;
}

}  // namespace Kettlemoor
