/*
 * Shows one creature from the config table and marks it as owned or missing. The two updates are
 * independent: UpdateVisual reads the table by `idMogwick`, while UpdateState touches only the
 * lock, the card's sprite and the icon's tint. MakeItemRewardMogwick wires the parts that both
 * use.
 */
#include "game/ui/items/ItemRewardMogwick.h"

#include "engine/core/Text.h"
#include "game/gameplay/data/GameConfig.h"
#include "game/gameplay/utils/Extensions.h"
#include "widgets/Widgets.h"

namespace Kettlemoor {
namespace {

constexpr Color MISSING_TINT = Color::Rgb(0x8f88ad);

}  // namespace

void ItemRewardMogwick::UpdateVisual() {
  // The config has to exist by now, as it is used without a check. An unknown id leaves the card
  // unchanged.
  const auto record = GameConfig::I()->mogwickDatas.GetMogwickData(idMogwick);
  if (!record) return;
  SetLabel(record->mogwickName);
  SetValueText(ToText(record->rarity), Extensions::GetRarityColor(record->rarity));
  SetIcon(record->icon);
}

void ItemRewardMogwick::UpdateState(bool isUnlocked) {
  lockObj->SetActive(!isUnlocked);
  background->SetSprite(backgroundSprites[isUnlocked ? 0 : 1]);
  if (icon) icon->SetColor(isUnlocked ? Colors::White : MISSING_TINT);
}

Ref<SceneObject> MakeItemRewardMogwick() {
  const auto card = Named(AddImage(nullptr, "ui/card_blue", ItemRewardMogwick::SIZE), "Creature");
  const auto view = card->GetObject()->Add<ItemRewardMogwick>();
  view->background = card;
  view->backgroundSprites = {"ui/card_blue", "ui/card_locked"};
  view->icon = Stretch(AddIcon(card, {}), {20, 86, 20, 48});
  const auto addLine = [&](const TextStyle& style, Vec2 at, float offset, float height) {
    const auto label = Anchor(AddLabel(card, "", style), at, {0, offset}, {FILL, height});
    // With a filling width, a negative size is an inset: on a card 248 wide the label gets 220.
    label->GetRect()->SetSizeDelta({-28, height});
    return label;
  };
  view->txtValue = addLine(Theme::Small.Sized(28), At::Top, -12, 40);
  view->txtLabel = addLine(Theme::Small.Sized(27).Wrapped(), At::Bottom, 20, 72);
  view->lockObj = Named(Anchor(AddIcon(card, "lock", 72), At::Right, {-10, -22}), "Lock")->GetObject();
  return card->GetObject();
}

}  // namespace Kettlemoor
