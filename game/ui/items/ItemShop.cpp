/*
 * Runs one booster card of the shop. SetData chooses between the buy button and the ad button and
 * remembers the label and the text of the one shown. ShowLockState then writes either that text or
 * the unlock condition, and runs again when a booster is unlocked. Both buttons check the lock
 * when pressed and lead to Grant, which adds one booster, sends the events and shows a toast.
 */
#include "game/ui/items/ItemShop.h"

#include "app/gameplay/GameEvent.h"
#include "app/monitor/GameData.h"
#include "engine/platform/Log.h"
#include "game/ui/Feedback.h"
#include "game/ui/controls/ButtonScaler.h"
#include "sdk/core/ComponentEventExtensions.h"
#include "widgets/Widgets.h"

namespace Kettlemoor {

void ItemShop::OnStart() {
  if (btnBuy) btnBuy->onClick.Add(this, &ItemShop::OnBuyButtonPressed);
  if (btnBuyWithAd) btnBuyWithAd->onClick.Add(this, &ItemShop::OnBuyWithAdButtonPressed);
  AddEventListener(this, GameEvent::UNLOCK_BOOSER, &ItemShop::OnUnlockBooster);
}

// Names the same event and method as OnStart, so that the listener doesn't outlive the card.
void ItemShop::OnDestroy() { RemoveEventListener(this, GameEvent::UNLOCK_BOOSER, &ItemShop::OnUnlockBooster); }

void ItemShop::SetData(const BoosterItem& data) {
  boosterType = data.boosterType;
  icon->SetSprite(data.icon);
  txtName->SetText(ToText(boosterType));
  // Both buttons are set each time, so a card given new data can change from one offer to the
  // other.
  if (btnBuy) btnBuy->GetObject()->SetActive(!data.canBuyWithAd);
  if (btnBuyWithAd) btnBuyWithAd->GetObject()->SetActive(data.canBuyWithAd);

  const Ref<Button> offer = data.canBuyWithAd ? btnBuyWithAd : btnBuy;
  // Null when the card lacks that button; ShowLockState then updates only the lock.
  offerLabel_ = offer ? offer->GetInChildren<Label>(true) : nullptr;
  offerText_ = data.canBuyWithAd ? "Free" : std::to_string(data.price);
  ShowLockState();
}

void ItemShop::ShowLockState() {
  const bool locked = !GameData::I()->IsBoosterUnlocked(boosterType);
  if (lockObj) lockObj->SetActive(locked);
  if (!offerLabel_) return;
  // The offer goes in first, because SetTextLock replaces the text only for the three types it
  // knows. A locked booster of another type keeps the offer.
  offerLabel_->SetText(offerText_);
  if (locked) SetTextLock(*offerLabel_);
}

void ItemShop::SetTextLock(Label& text) const {
  if (boosterType == BoosterType::Shield) text.SetText("Rebirth 0");
  if (boosterType == BoosterType::Speed) text.SetText("Rebirth 1");
  if (boosterType == BoosterType::Trap) text.SetText("Rebirth 2");
}

void ItemShop::OnBuyButtonPressed() {
  if (boosterType == BoosterType::None) return;
  Log::Error("Buy by money");
  if (!RefuseIfLocked()) Grant();
}

void ItemShop::OnBuyWithAdButtonPressed() {
  // Checked before the ad, so that nobody watches one for a booster that would then be refused.
  if (RefuseIfLocked()) return;
  const auto buy = [this] {
    Log::Error("Buy with ad");
    Grant();
  };
  WatchRewardedAd(TrackingParamCustom::Location::ui_manager, {this, buy});
}

// Shows the toast itself; a caller only has to stop when this returns true.
bool ItemShop::RefuseIfLocked() const {
  if (GameData::I()->IsBoosterUnlocked(boosterType)) return false;
  ShowToast("Rebirth to unlock this booster", ToastItemType::Error);
  return true;
}

void ItemShop::Grant() {
  GameData::I()->AddBoosterAmount(boosterType, 1);
  DispatchEvent(this, GameEvent::BUY_BOOSER);
  DispatchEvent(this, GameEvent::ITEM_PURCHASED);
  ShowToast("You have bought 1 booster", ToastItemType::Success);
}

Ref<SceneObject> MakeItemShop() {
  constexpr float PICTURE = 200;
  const Element card = Named(AddImage(nullptr, "ui/card_blue", {FILL, 250}), "Booster");
  const auto item = card->Add<ItemShop>();

  const auto picture = Anchor(AddBox(card, "Picture", Vec2{PICTURE}), At::Left, {28, 6});
  AddRays(picture, 250, Theme::White.WithAlpha(0.7f));
  item->icon = AddIcon(picture, {}, 160);
  item->lockObj = Named(Anchor(AddIcon(picture, "lock", 88), At::BottomRight, {8, -4}), "Lock")->GetObject();

  item->txtName = Anchor(AddLabel(card, "", Theme::Outlined.Sized(56).Left()), At::Left, {246, 34}, {210, 76});
  Anchor(AddPill(card, "+1", {}, {FIT, 60}, Theme::Outlined.Sized(38)), At::Left, {246, -36});
  const auto addOffer = [&](std::string name, const Theme::ButtonStyle& style, std::string_view icon) {
    const ButtonParts offer =
        Anchor(AddButton(card, std::move(name), " ", style.Sized(330, 124), icon), At::Right, {-28, 4});
    offer.label->SetStyle(Theme::Outlined.Sized(42));
    return offer.button;
  };
  // Both buttons sit in the same place, since SetData shows just one of them.
  item->btnBuy = addOffer("Buy", Theme::Confirm, "cash");
  item->btnBuyWithAd = addOffer("BuyWithAd", Theme::Reward, "ad");
  return WithPressEffects(card);
}

}  // namespace Kettlemoor
