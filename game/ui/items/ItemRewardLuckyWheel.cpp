/*
 * Fills one wheel slot from its prize. SetPrize only stores the fields; UpdateVisual, which also
 * runs on start, sets the outline and then hands over to the Show method for the type. What
 * `value` means depends on that type: an amount of money, a skin index or a creature id. A prize
 * set after the start needs another call of UpdateVisual.
 */
#include "game/ui/items/ItemRewardLuckyWheel.h"

#include "engine/platform/Log.h"
#include "game/gameplay/data/GameConfig.h"
#include "game/gameplay/session/CurrencyManager.h"
#include "widgets/Theme.h"

namespace Kettlemoor {

void ItemRewardLuckyWheel::SetPrize(const ItemRewardLuckyWheelData& prize) {
  rewardLuckyWheelType = prize.rewardLuckyWheelType;
  value = prize.value;
  percentage = prize.percentage;
}

void ItemRewardLuckyWheel::UpdateVisual() {
  if (txtValue) {
    // A creature's name is red, which a dark outline would swallow.
    TextStyle style = txtValue->Style();
    style.outlineColor = rewardLuckyWheelType == RewardLuckyWheelType::Mogwick ? Theme::White : Theme::Ink;
    txtValue->SetStyle(style);
  }
  switch (rewardLuckyWheelType) {
    case RewardLuckyWheelType::Cash:
      return ShowMoney("Cash", "ui/icons/cash");
    case RewardLuckyWheelType::Diamond:
      return ShowMoney("Bonus Cash", "ui/icons/cash_pile");
    case RewardLuckyWheelType::Skin:
      return ShowSkin();
    case RewardLuckyWheelType::Mogwick:
      return ShowMogwick();
    default:
      SetValueText("Mystery");
      SetLabel("???");
  }
}

// Another wheel may have had a creature in this slot, so neither the icon nor the colour can be left as they are.
void ItemRewardLuckyWheel::ShowMoney(std::string label, const Sprite& ownIcon) {
  const Ref<CurrencyManager> wallet = CurrencyManager::Instance();
  // The wallet does the formatting, so without one the slot keeps what it showed.
  if (!wallet) return;
  SetValueText(wallet->FormatCurrency(CurrencyType::Money, static_cast<float>(value)), Colors::White);
  SetLabel(std::move(label));
  const Sprite currencyIcon = wallet->GetCurrencyData(CurrencyType::Money).icon;
  // The currency table's icon wins; the caller's sprite is used only when the table has none.
  SetIcon(currencyIcon ? currencyIcon : ownIcon);
}

void ItemRewardLuckyWheel::ShowSkin() {
  // Set before the lookups, so a slot whose skin can't be found still reads as a skin prize.
  SetValueText("Skin Special", Colors::Yellow);
  if (!GameConfig::IsInstanceValid()) return Log::Warning("GameConfig or characterDatas is null!");
  const auto skin = GameConfig::I()->characterDatas.GetSkinDataByIndex(value);
  if (!skin) return Log::Warning("Cannot find skin data with index: {}", value);
  SetLabel("New Skin");
  SetIcon(skin->icon);
}

void ItemRewardLuckyWheel::ShowMogwick() {
  if (!GameConfig::IsInstanceValid()) return Log::Warning("GameConfig or mogwickDatas is null!");
  const auto creature = GameConfig::I()->mogwickDatas.GetMogwickById(value);
  if (!creature) {
    Log::Warning("Cannot find mogwick data with ID: {}", value);
    // A generic name stands in when the id has no row.
    return SetValueText("Mogwick");
  }
  SetValueText(creature->mogwickName, Colors::Red);
  SetLabel("New Mogwick");
  SetIcon(creature->icon);
}

}  // namespace Kettlemoor
