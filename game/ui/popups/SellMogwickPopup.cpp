/*
 * Shows one creature with its two prices and carries out the sale at the price chosen.
 * `SetupSellData` must supply the creature and the seller after each opening, because `OnDisable`
 * drops both. Either sell button checks the offer with `CanSell` before `Sell` pays and removes
 * the creature; the ad route checks once more when the ad's callback runs. The sale changes the
 * seller's money, the saved slots, the base and the scene, so its steps have a fixed order.
 */
#include "game/ui/popups/SellMogwickPopup.h"

#include "app/audio/AudioController.h"
#include "app/audio/AudioEvent.h"
#include "app/monitor/GameData.h"
#include "engine/platform/Log.h"
#include "game/gameplay/base/PlayerBase.h"
#include "game/gameplay/base/Slot.h"
#include "game/gameplay/mogwick/MogwickEntity.h"
#include "game/gameplay/player/PlayerController.h"
#include "game/gameplay/session/GameController.h"
#include "game/gameplay/utils/Extensions.h"
#include "game/ui/Feedback.h"
#include "game/ui/controls/SkeletonPreview.h"
#include "widgets/Widgets.h"

namespace Kettlemoor {
namespace {

constexpr auto LOCATION = TrackingParamCustom::Location::sell_mogwick_popup;

// Doubles the price without wrapping: 1,500,000,000 gives the largest `int`, 2,147,483,647, rather
// than a negative sum.
int AdPrice(const MogwickData::Data& record) { return SaturatingAdd(record.sellPrice, record.sellPrice); }

// The game runs on behind the popup and the ad, so the creature may have been stolen since it was offered.
bool CanSell(const Ref<MogwickEntity>& creature, const Ref<BasePlayerController>& seller) {
  // The order matters: the references are tested before they are used, and the owner base before
  // it is asked whose it is.
  return creature && seller && !creature->GetObject()->IsDoomed() &&
         creature->GetCurrentState() == MogwickEntityState::InBase && creature->OwnerBase() &&
         creature->OwnerBase()->IsOwnedBy(seller);
}

int GetMogwickSlotId(const Ref<MogwickEntity>& creature) {
  // The creature's own target slot comes first; the base is searched only when there is none. The
  // result is -1 when neither gives a slot.
  const Ref<Slot> slot = creature->targetSlot ? creature->targetSlot : creature->OwnerBase()->FindSlotOf(creature);
  return slot ? slot->ID() : -1;
}

void RemoveMogwickFromGameData(const Ref<MogwickEntity>& creature) {
  const int slot = GetMogwickSlotId(creature);
  // A missing slot skips only the saved record. The caller still pays and removes the creature.
  if (slot < 0) return Log::Warning("Cannot find slot ID for mogwick {} when selling", creature->Data().mogwickName);
  GameData::I()->SetOwnedMogwickId(slot, -1);
  GameData::I()->SetSlotMoneyGenerated(slot, -1);
}

void Sell(const Ref<MogwickEntity>& creature, const Ref<BasePlayerController>& seller, bool withAd) {
  const int price = withAd ? AdPrice(creature->Data()) : creature->Data().sellPrice;
  // The price and the message are worked out up front, while the creature's data is still at hand;
  // the message is used after the creature is destroyed.
  const std::string message = fmt::format("Sold {} for ${}", creature->Data().mogwickName, price);
  // Lives until the function returns, so it spans the payment, the slot changes and the save.
  const GameData::Transaction transaction;
  seller->AddMoney(price);
  // Has to precede the removal from the base, because the slot may have to be found by searching
  // that base for the creature.
  RemoveMogwickFromGameData(creature);
  creature->OwnerBase()->RemoveMogwick(creature);
  Destroy(creature->GetObject());
  GameController::I()->SavePlayerData();

  if (const Ref<PlayerController> player = GameController::I()->GetLocalPlayer()) player->ShowEmoji(EmojiType::Happy);
  Log::Info(message + (withAd ? " (x2 value with video)" : ""));
  ShowToast(message + (withAd ? " (x2 value)" : ""), ToastItemType::Success);
  AudioController::PlaySound(AudioEvent::SFX_MOGWICK_SELL);
}

// A price over the button that sells at it.
ButtonParts AddOffer(Element parent, Ref<Label>& price, std::string name, std::string text,
                     const Theme::ButtonStyle& style, std::string_view icon) {
  // Returns the button and hands the price label back through `price`. The label is empty until
  // `SetupSellData` fills it.
  const auto column = AddColumn(parent, 12);
  price = AddPill(column, "", "cash", {380, 80}, Theme::Heading.Sized(44), "ui/pill_light");
  return AddButton(column, std::move(name), std::move(text), style, icon);
}

}  // namespace

Color SellMogwickPopup::GetTypeColor(MogwickType type) {
  switch (type) {
    case MogwickType::Normal:
      return {0.8f, 0.8f, 0.8f};
    case MogwickType::Gold:
      return {1, 0.84f, 0};
    case MogwickType::Diamond:
      return {0.7f, 0.9f, 1};
  }
  // Reached only by a value outside the three cases above.
  return Colors::White;
}

void SellMogwickPopup::OnStart() {
  // The buttons are connected here and not at each enable, so `OnDisable` has no listeners to take
  // off.
  CloseButton->onClick.Add(this, &SellMogwickPopup::OnCloseButtonPressed);
  CloseButton2->onClick.Add(this, &SellMogwickPopup::OnCloseButtonPressed);
  SellButton->onClick.Add(this, &SellMogwickPopup::OnSellButtonPressed);
  SellButtonAds->onClick.Add(this, &SellMogwickPopup::OnSellAdsButtonPressed);
}

void SellMogwickPopup::OnDisable() {
  Popup::OnDisable();
  // A hidden popup then keeps no hold on a creature or player, and an old offer cannot be sold
  // from the next showing.
  currentMogwick = nullptr;
  currentPlayer = nullptr;
}

void SellMogwickPopup::SetupSellData(Ref<MogwickEntity> mogwick, Ref<BasePlayerController> player) {
  currentMogwick = std::move(mogwick);
  currentPlayer = std::move(player);
  // The members are already replaced at this point, so after a null creature `CanSell` refuses
  // both sales.
  if (!currentMogwick) return Log::Error("Mogwick or MogwickData is null!");
  const MogwickData::Data& record = currentMogwick->Data();
  UpdateMogwickInfo(record);
  UpdatePriceInfo(record);
  UpdateSpineDisplay(record);
  UpdateConfirmText(record);
}

void SellMogwickPopup::UpdateMogwickInfo(const MogwickData::Data& record) {
  mogwickNameText->SetText(record.mogwickName);
  mogwickTypeText->SetText(ToText(record.type));
  mogwickTypeText->SetColor(GetTypeColor(record.type));
  mogwickRarityText->SetText(ToText(record.rarity));
  mogwickRarityText->SetColor(Extensions::GetRarityColor(record.rarity));
}

void SellMogwickPopup::UpdatePriceInfo(const MogwickData::Data& record) {
  normalPriceText->SetText(fmt::format("${}", record.sellPrice));
  videoPriceText->SetText(fmt::format("${}", AdPrice(record)));
}

void SellMogwickPopup::UpdateSpineDisplay(const MogwickData::Data& record) {
  if (!record.skeletonDataAsset) return;
  targetSpine->SetSkeletonDataAsset(record.skeletonDataAsset);
  // Skins and animations belong to a skeleton, so the asset must be set before either is chosen.
  targetSpine->SetSkin(Extensions::GetMogwickTypeSkin(record.type));
  targetSpine->PlayAnimation(MogwickEntity::idleAnimationIndex);
}

void SellMogwickPopup::UpdateConfirmText(const MogwickData::Data& record) {
  confirmText->SetText("Sell " + record.mogwickName + "?");
}

void SellMogwickPopup::OnSellButtonPressed() {
  if (CanSell(currentMogwick, currentPlayer)) Sell(currentMogwick, currentPlayer, false);
  // The popup closes by way of the interstitial whether or not the sale took place.
  OnCloseButtonPressed();
}

void SellMogwickPopup::OnSellAdsButtonPressed() {
  if (!CanSell(currentMogwick, currentPlayer)) return ClosePopup<SellMogwickPopup>();
  // Holds its own references to the creature and the seller, because hiding the popup during the
  // ad clears the members.
  const auto sell = [this, creature = currentMogwick, seller = currentPlayer] {
    if (CanSell(creature, seller)) Sell(creature, seller, true);
    // The popup may have been hidden in the meantime; the sale does not depend on it, but the
    // close does.
    if (IsActiveAndEnabled()) ClosePopup<SellMogwickPopup>();
  };
  WatchRewardedAd(LOCATION, {this, sell});
}

void SellMogwickPopup::OnCloseButtonPressed() { CloseAfterInterstitial<SellMogwickPopup>(LOCATION); }

Ref<SceneObject> MakeSellMogwickPopup() {
  const PopupParts frame = PopupFrame("SellMogwickPopup", "Sell Mogwick");
  const auto popup = AddPopup<SellMogwickPopup>(frame);

  const auto stage = AddStage(AddAside(frame, 780), 560);
  popup->targetSpine = AddSkeletonPreview(stage, "Preview", {0, 96}, 1.45f);
  popup->mogwickNameText = Anchor(AddLabel(stage, "", Theme::Outlined.Sized(52)), At::Top, {0, -6}, {760, 76});
  const auto tags = Anchor(AddRow(stage, 16), At::Bottom, {0, 14}, {FILL, 64});
  popup->mogwickTypeText = AddPill(tags, "", {}, {FIT, 64}, Theme::Outlined.Sized(36));
  popup->mogwickRarityText = AddPill(tags, "", {}, {FIT, 64}, Theme::Outlined.Sized(36));
  popup->confirmText = AddLabel(frame.body, "", Theme::Heading);
  // Adjusts the question's height with the screen's orientation: 190 in landscape, its natural
  // height in portrait.
  WhenTurned(frame.root, [question = popup->confirmText](bool landscape) {
    Sized(question, FILL, landscape ? 190 : FIT);  // As high as the picture beside it needs.
  });

  const auto offers = AddRow(frame.body, 40);
  popup->SellButton = AddOffer(offers, popup->normalPriceText, "Sell", "Sell", Theme::Confirm, "sell");
  popup->SellButtonAds = AddOffer(offers, popup->videoPriceText, "SellWithAd", "Sell x2", Theme::Reward, "ad");
  popup->CloseButton = frame.close;
  popup->CloseButton2 = AddButton(frame.footer, "Keep", "Keep it", Theme::Neutral.Sized(320, 112));
  return frame.root;
}

}  // namespace Kettlemoor
