/*
 * Gives the shop cards their common base: the button binding, the three marks and the look. A
 * derived card supplies Initialize, UpdateUI and the press.
 */
#include "game/ui/items/ItemPopup.h"

#include "game/ui/controls/ButtonScaler.h"
#include "widgets/Widgets.h"

namespace Kettlemoor {

void ItemPopup::OnCreate() {
  // Comes first because OnEnable and UpdateUI use the button untested.
  button = Get<Button>();
  Initialize();
}

void ItemPopup::OnEnable() {
  button->onClick.Add(this, &ItemPopup::OnSelectButtonPressed);
  UpdateUI();
}

void ItemPopup::OnDisable() { button->onClick.Remove(this, &ItemPopup::OnSelectButtonPressed); }

void ItemPopup::Initialize(int newId) {
  // The id is set before the virtual Initialize, which reads it to fill the card.
  id = newId;
  Initialize();
}

void ItemPopup::ShowMarks(bool unlocked, bool equipped, bool selected) {
  lockObj->SetActive(!unlocked);
  equippedObj->SetActive(equipped);
  selectedObj->SetActive(selected);
}

void DressItemPopup(ItemPopup& item) {
  const Ref<SceneObject> card = item.GetObject();
  item.button = AsButton(card, card->Name());
  item.selectedObj = Named(Stretch(AddPanel(card, "ui/frame_selected")), "Selected")->GetObject();
  item.equippedObj = Named(Stretch(AddPanel(card, "ui/frame_equipped")), "Equipped")->GetObject();
  item.icon = Stretch(AddIcon(card, {}), {18, 26, 18, 14});
  item.lockObj = Named(Anchor(AddIcon(card, "lock", 64), At::BottomRight, {-8, 14}), "Lock")->GetObject();
  // A child of the equipped frame, so it shows and hides along with it.
  Anchor(AddIcon(item.equippedObj, "success", 60), At::TopRight, {2, 4});
  WithPressEffects(card);
}

}  // namespace Kettlemoor
