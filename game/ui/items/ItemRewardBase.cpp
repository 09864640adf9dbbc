/*
 * Turns a base reward's type and value into an icon, a caption and a value text. UpdateVisual runs
 * three private steps that read only the two public fields and the config, so none depends on
 * another. A new reward type needs a case in both switches, or it shows as UNKNOWN with its bare
 * number.
 */
#include "game/ui/items/ItemRewardBase.h"

#include "engine/core/Text.h"
#include "game/gameplay/data/GameConfig.h"
#include "game/gameplay/data/Rows.h"
#include "game/gameplay/session/CurrencyManager.h"
#include "widgets/Widgets.h"

namespace Kettlemoor {

std::string ItemRewardBase::FormatCurrency(float value) { return CurrencyManager::FormatMoney(value); }

void ItemRewardBase::UpdateVisual() {
  SetRewardIcon();
  SetRewardLabel();
  SetRewardValue();
}

void ItemRewardBase::SetRewardIcon() {
  if (!icon || !GameConfig::IsInstanceValid()) return;
  const auto* row =
      FindRow(GameConfig::I()->baseDatas.iconBaseRewards, &BaseDatas::IconBaseRewards::baseRewardType, baseRewardType);
  // Only boosters choose among the row's icons, and their value counts from 1: a value of 2 gives
  // index 1, the second icon. A value of 0 gives -1, which the range check below turns into an
  // empty sprite.
  const int index = baseRewardType == BaseRewardType::Booster ? FloorToInt(value - 1.0) : 0;
  const Sprite sprite = row && index >= 0 && index < std::ssize(row->icons) ? row->icons[index] : Sprite{};
  SetIcon(sprite);
  // SetIcon ignores an empty sprite and would leave the previous picture in place, so the whole
  // object is hidden instead.
  icon->GetObject()->SetActive(static_cast<bool>(sprite));
}

void ItemRewardBase::SetRewardLabel() {
  using enum BaseRewardType;
  switch (baseRewardType) {
    case MultiCash:
      return SetLabel("MULTI CASH");
    case Cash:
      return SetLabel("CASH");
    case LockBaseTime:
      return SetLabel("LOCK BASE");
    case UnlockMogwick:
    case Booster:
      return SetLabel("UNLOCK");
    case Slot:
      return SetLabel("+1");
    default:
      return SetLabel("UNKNOWN");
  }
}

void ItemRewardBase::SetRewardValue() {
  using enum BaseRewardType;
  switch (baseRewardType) {
    case MultiCash:
      return SetValueText("x" + Fixed(value, 1));
    case Cash:
      return SetValueText("$" + FormatCurrency(value));
    case LockBaseTime:
      return SetValueText(Fixed(value, 0) + " Sec");
    case UnlockMogwick:
      return SetValueText("Mogwick");
    case Slot:
      return SetValueText("Slot");
    case Booster:
      return SetValueText("BOOSTER");
    default:
      return SetValueText(ToText(value));
  }
}

Ref<SceneObject> MakeItemRewardBase() {
  const Element card = Named(AddImage(nullptr, "ui/card_blue", ItemRewardBase::SIZE), "BaseReward");
  const auto view = card->Add<ItemRewardBase>();
  view->txtLabel = Anchor(AddLabel(card, "", Theme::Small.Sized(26)), At::Top, {0, -14}, {162, 40});
  view->icon = Anchor(AddIcon(card, {}, 104), At::Centre, {0, 8});
  view->txtValue = Anchor(AddLabel(card, "", Theme::Small.Sized(34)), At::Bottom, {0, 24}, {152, 46});
  return card;
}

}  // namespace Kettlemoor
