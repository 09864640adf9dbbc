/*
 * Builds a booster's button and keeps its picture, stock count and lock up to date. The builder
 * fills in the parts, `SetData` reads the offer and the lock on start, and the stock events then
 * refresh the count for as long as the button is enabled.
 */
#include "game/ui/hud/BoosterButton.h"

#include "app/gameplay/GameEvent.h"
#include "app/monitor/GameData.h"
#include "game/gameplay/data/GameConfig.h"
#include "sdk/core/ComponentEventExtensions.h"

namespace Kettlemoor {
namespace {

constexpr std::string_view STOCK_EVENTS[] = {GameEvent::USE_BOOSER, GameEvent::BUY_BOOSER};

}  // namespace

void BoosterButton::OnEnable() {
  for (const std::string_view event : STOCK_EVENTS) AddEventListener(this, event, &BoosterButton::UpdateAmount);
}

void BoosterButton::OnDisable() {
  for (const std::string_view event : STOCK_EVENTS) RemoveEventListener(this, event, &BoosterButton::UpdateAmount);
}

void BoosterButton::SetData() {
  const std::vector<BoosterItem>& offers = GameConfig::I()->shopItemData.ListBoosterItem;
  const auto offer = std::ranges::find(offers, boosterType, &BoosterItem::boosterType);
  // A type that the shop does not offer leaves the button as it was built.
  if (offer == offers.end()) return;

  isUnlocked = GameData::I()->IsBoosterUnlocked(boosterType);
  icon->SetSprite(offer->icon);
  cooldownText->SetText("");
  // Also brings the count up to date, since no stock event need have come yet.
  ShowLock(!isUnlocked);
}

void BoosterButton::UpdateAmount() {
  if (!amountText) return;
  const int stock = GameData::I()->GetBoosterAmount(boosterType);
  amountText->SetText(std::to_string(stock));
  // A stock of 3 shows the count and hides the ad icon; a stock of 0 does the reverse.
  if (adIcon) adIcon->GetObject()->SetActive(stock <= 0);
  if (amountObj) amountObj->SetActive(stock > 0);
}

void BoosterButton::ShowLock(bool locked) {
  lockIcon->GetObject()->SetActive(locked);
  UpdateAmount();
}

Ref<BoosterButton> AddBoosterButton(Element parent, BoosterType type) {
  // The question mark stands in until `SetData` puts the offer's icon in its place.
  const ButtonParts parts = AddRoundButton(parent, ToText(type) + "Button", "question", Theme::Neutral, 120);
  const auto booster = parts.root->Add<BoosterButton>();
  // `SetData` looks the offer up by this type, so it must be set before the component starts.
  booster->boosterType = type;
  booster->button = parts.button;
  booster->icon = parts.icon;
  booster->cooldownText = Hidden(AddLabel(parts.face, "", Theme::Outlined));

  // Shares its corner with the stock badge below, as `UpdateAmount` shows one or the other.
  booster->adIcon = Anchor(AddIcon(parts, "ad", 56), At::TopRight, {10, 10});
  const PillParts stock = Anchor(AddBadge(parts, "0"), At::TopRight, {10, 10}, {FIT, 56});
  booster->amountObj = stock.root;
  booster->amountText = stock.label;

  // In the corner, where it hides the stock and leaves the booster's own picture to be seen.
  booster->lockIcon = Named(Anchor(AddImage(parts, "ui/disc", Vec2{70}), At::TopRight, {16, 16}), "Lock");
  booster->lockIcon->SetColor(Theme::Ink);
  // A child of the disc, so that hiding the disc hides it too.
  AddIcon(booster->lockIcon, "lock", 56);
  return booster;
}

}  // namespace Kettlemoor
