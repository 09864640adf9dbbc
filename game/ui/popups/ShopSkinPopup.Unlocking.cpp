/*
 * Carries out the ways of gaining a skin: a paid lottery, one ad plus money, or a number of ads.
 * They all finish in Grant, which unlocks and equips the skin and refreshes the shop. The lottery
 * saves its prize at the start and keeps it in unrevealedSkins_ until the animation is over, so
 * that ShowsAsOwned can hide the result meanwhile. The ad callbacks carry their own skin index,
 * because the selection may change before they run.
 */
#include "game/ui/popups/ShopSkinPopup.h"
#include "app/audio/AudioController.h"
#include "app/audio/AudioEvent.h"
#include "app/gameplay/GameEvent.h"
#include "app/monitor/GameData.h"
#include "engine/platform/Log.h"
#include "engine/platform/Random.h"
#include "engine/tween/Tweens.h"
#include "game/gameplay/session/CurrencyManager.h"
#include "game/ui/Feedback.h"
#include "game/ui/items/ItemSkinPopup.h"
#include "sdk/core/ComponentEventExtensions.h"

namespace Kettlemoor {
namespace {

constexpr auto LOCATION = TrackingParamCustom::Location::shop_skin_popup;
constexpr float LOTTERY_SECONDS = 3;
constexpr float LOTTERY_STEP = 0.05f;
constexpr float WINNER_DEPTH = 290;  // How far below the top of the page the winner comes to rest.
constexpr float SCROLL_SECONDS = 0.5f;
constexpr float BAR_SECONDS = 0.5f;

void ShowNotEnoughMoney() { ShowToast("Not Enough Money", ToastItemType::Error); }

void ShowAdRewarded() {
  ShowToast("Reward successfully", ToastItemType::Success);
  AudioController::PlaySound(AudioEvent::SFX_MOGWICK_PURCHASE);
}

}  // namespace

void ShopSkinPopup::OnRandomSkinPressed() {
  const Ref<CurrencyManager> wallet = CurrencyManager::Instance();
  const int price = GetCoinPriceForCurrentTab();
  // A price below 1 means that the tab has no lottery: GetCoinPriceForCurrentTab gives 0 for the
  // legendary tab.
  if (isRandomAnimationRunning || !wallet || price < 1) return;
  if (wallet->GetMoney() < price) return ShowNotEnoughMoney();

  // Looked up before paying, so that a tab with nothing left to win costs nothing.
  Entries locked = GetLockSkinItemsForCurrentTab();
  if (locked.empty()) return Log::Info("No locked skin is left in tab {}", currentTabIndex);
  // Lives until the method returns and so spans both the payment and the unlock.
  const GameData::Transaction transaction;
  if (!wallet->SpendCurrency(CurrencyType::Money, price)) return ShowNotEnoughMoney();
  // The animation leaves its frame on the winner, so frames from an earlier round are cleared
  // first.
  for (const Ref<ItemSkinPopup>& entry : spawnedSkinItems[currentTabIndex]) entry->ShowFrame(false);

  // The prize is saved along with the payment, so that quitting during the show loses nothing.
  const Ref<ItemSkinPopup> winner = Random::Pick(locked);
  // Marked before the unlock, so that ShowsAsOwned has no moment in which it gives the prize away.
  unrevealedSkins_.insert(winner->id);
  GameData::I()->UnlockSkin(winner->id);
  RunRoutine(RandomFrameAnimation(std::move(locked), winner));
}

// Differs from the saved state only for a prize whose lottery is still running. The cards and
// buttons go by this.
bool ShopSkinPopup::ShowsAsOwned(int skinIndex) const {
  return GameData::I()->IsSkinUnlocked(skinIndex) && !unrevealedSkins_.contains(skinIndex);
}

// Filters a copy, leaving the tab's own list whole. It asks GameData rather than ShowsAsOwned, so
// a prize that is saved but not yet revealed can't be drawn a second time.
ShopSkinPopup::Entries ShopSkinPopup::GetLockSkinItemsForCurrentTab() const {
  Entries entries = spawnedSkinItems[currentTabIndex];
  std::erase_if(entries, [](const Ref<ItemSkinPopup>& entry) { return GameData::I()->IsSkinUnlocked(entry->id); });
  return entries;
}

// Takes its arguments by value, since the routine goes on after OnRandomSkinPressed has returned.
// The items must not be empty, which the caller has checked.
Routine ShopSkinPopup::RandomFrameAnimation(Entries items, Ref<ItemSkinPopup> winner) {
  isRandomAnimationRunning = true;
  Ref<ItemSkinPopup> current;
  for (float elapsed = 0; elapsed < LOTTERY_SECONDS; elapsed += LOTTERY_STEP) {
    if (current) current->ShowFrame(false);
    // The test adds the same step as the loop does, so it fails just in the last pass: with 0.05 s
    // steps the frame jumps about for nearly 3 s and then lands on the winner.
    current = elapsed + LOTTERY_STEP < LOTTERY_SECONDS ? Random::Pick(items) : winner;
    current->ShowFrame(true);
    co_await Seconds{LOTTERY_STEP};
  }
  // Selecting comes first because the next two calls work on selectedSkinIndex. The winner still
  // counts as unowned here, so this only previews it.
  OnSkinItemClicked(winner->id);
  UnlockSkinSelected();
  ScrollContentToSelectedItem();
  isRandomAnimationRunning = false;
}

void ShopSkinPopup::UnlockSkinSelected() {
  // Read before the erase, after which the skin would already show as owned.
  const bool isNew = !ShowsAsOwned(selectedSkinIndex);
  unrevealedSkins_.erase(selectedSkinIndex);
  Grant(selectedSkinIndex);
  if (!isNew) return;
  DispatchEvent(this, GameEvent::ITEM_PURCHASED);
  AudioController::PlaySound(AudioEvent::SFX_MOGWICK_PURCHASE);
}

void ShopSkinPopup::ScrollContentToSelectedItem() {
  // The tab is found from the skin and not from currentTabIndex, as the player may have changed
  // tabs during the lottery.
  const Entries& entries = spawnedSkinItems[GetTabIndexForItem(selectedSkinIndex)];
  const Ref<ItemSkinPopup> entry = *std::ranges::find(entries, selectedSkinIndex, &ItemSkinPopup::id);
  const Ref<ScrollView> page = entry->GetInParent<ScrollView>();
  // Positions fall below zero down the page. A card at -700 gives an offset of 410, while one at
  // -100 would give -190 and is held at 0, the top.
  const float offset = std::max(-WINNER_DEPTH - entry->GetObject()->LocalPosition().y, 0.0f);
  Tweens::Value(page, page->Offset(), offset, SCROLL_SECONDS, [page](float value) { page->SetOffset(value); });
}

void ShopSkinPopup::OnAdsButtonPressed() {
  if (!HasSelectedSkin()) return ShowToast("Please select a skin", ToastItemType::Warning);
  if (!unrevealedSkins_.empty() && currentTabIndex == RATE_TAB) return;  // The lottery may be about to give this one.

  if (GameData::I()->IsSkinUnlocked(selectedSkinIndex)) {
    EquipSkin(selectedSkinIndex);
  } else if (currentTabIndex == RATE_TAB) {
    BuyRateSkinWithAd(selectedSkinIndex);
  } else if (currentTabIndex == LEGENDARY_TAB) {
    WatchLegendaryAd(selectedSkinIndex);
  } else {
    return Log::Warning("Tab {} has no skins for ads", currentTabIndex);
  }
  RefreshAllSkinItemsUI();
}

void ShopSkinPopup::BuyRateSkinWithAd(int skinIndex) {
  // Checked before the ad so that nobody watches one in vain. The money is taken only afterwards,
  // and as it may have been spent by then, the payment is tested again.
  if (CurrencyManager::I()->GetMoney() < rateAdsPrice) return ShowNotEnoughMoney();
  const auto buy = [this, skinIndex] {
    const GameData::Transaction transaction;
    if (!CurrencyManager::I()->SpendCurrency(CurrencyType::Money, rateAdsPrice)) return ShowNotEnoughMoney();
    Grant(skinIndex);
    ShowAdRewarded();
  };
  WatchRewardedAd(LOCATION, {this, buy});
}

void ShopSkinPopup::WatchLegendaryAd(int skinIndex) {
  // Only an earned ad counts. With 3 required, the first two just move the bar and the third also
  // starts the unlock.
  const auto count = [this, skinIndex](bool earned) {
    SetAdLocation(LOCATION);
    if (!earned) return ShowRewardFailed();
    GameData::I()->AddAdsWatchedForSkin(skinIndex, 1);
    UpdateAdsProgress(skinIndex, GameData::I()->HasEnoughAdsForSkin(skinIndex, legendaryAdsRequired));
    ShowAdRewarded();
  };
  RequestRewardedAd({this, count});
}

// Redraws the text and the bar from the saved count. With isDone false it changes nothing else,
// which is how UpdatePurchaseButtonsVisibility uses it.
void ShopSkinPopup::UpdateAdsProgress(int skinIndex, bool isDone) {
  const int count = GameData::I()->GetAdsWatchedForSkin(skinIndex);
  txtProcessAds->SetText(fmt::format("{}/{}", count, legendaryAdsRequired));

  const Ref<RectTransform> bar = imgProcessAds;
  // Two ads make a width of 200. Counts above the requirement stay at the full width, though the
  // text shows the real number.
  const float width = static_cast<float>(std::min(count, legendaryAdsRequired)) * BAR_WIDTH_PER_AD;
  // Two tweens would fight over the width. The new one sets out from wherever the old one stopped.
  Tweens::Kill(bar);
  Tweens::Value(bar, bar->SizeDelta().x, width, BAR_SECONDS, [bar](float value) { bar->SetSizeDelta({value, 0}); });
  // Not the bar's own callback, since selecting another skin restarts the bar.
  if (isDone) {
    const auto unlock = [this, skinIndex] {
      Grant(skinIndex);
      GameData::I()->ClearAdsProgressForSkin(skinIndex);
    };
    // Waits as long as the bar takes to fill, so that the skin arrives when the bar is full.
    Tweens::DelayedCall(this, BAR_SECONDS, unlock).SetRealTime(false);
  }
  Log::Info("Legendary skin {}: {}/{} ads watched", skinIndex, count, legendaryAdsRequired);
}

void ShopSkinPopup::Grant(int skinIndex) {
  GameData::I()->UnlockSkin(skinIndex);
  Log::Info("Unlocked skin {}", skinIndex);
  EquipSkin(skinIndex);
  // EquipSkin has put the granted skin in the preview. If the player has since picked another, the
  // preview goes back to that one, in step with the buttons below.
  if (skinIndex != selectedSkinIndex) PreviewSkin(selectedSkinIndex);
  UpdatePurchaseButtonsVisibility(selectedSkinIndex);
  RefreshAllSkinItemsUI();
  confetti->Play();
}

}  // namespace Kettlemoor
