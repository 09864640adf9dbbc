/*
 * Runs the shop's cards, tabs, preview and footer. On creation it sorts the skin table by rarity
 * and spawns a card for each skin that has a tab; on enabling it connects the controls and, after
 * a short delay, opens the tab that holds the equipped skin. Card taps and tab changes meet in
 * Select, which stores the selection and brings the preview, cards and footer into line with it.
 * The footer depends on both currentTabIndex and the selection, so the tab has to be set before a
 * skin is selected.
 */
#include "game/ui/popups/ShopSkinPopup.h"

#include "app/gameplay/GameEvent.h"
#include "app/monitor/GameData.h"
#include "engine/platform/Log.h"
#include "engine/platform/Random.h"
#include "engine/tween/Tweens.h"
#include "game/gameplay/animation/ESpine.h"
#include "game/gameplay/data/GameConfig.h"
#include "game/gameplay/player/PlayerController.h"
#include "game/gameplay/session/CurrencyManager.h"
#include "game/gameplay/session/GameController.h"
#include "game/ui/controls/ToggleButton.h"
#include "game/ui/items/ItemSkinPopup.h"
#include "sdk/core/ComponentEventExtensions.h"

namespace Kettlemoor {
namespace {

constexpr float OPENING_DELAY = 0.05f;  // Lets the tab group switch to its default first.
constexpr std::string_view DANCES[] = {"dance_2", "dance_3", "dance_4",  "dance_5",
                                       "dance_6", "dance_9", "dance_10", "dance_11"};

bool IsTab(int tab) { return tab >= 0 && tab < ShopSkinPopup::TAB_COUNT; }

std::optional<CharacterDatas::Data> FindSkin(int skinIndex) {
  return GameConfig::I()->characterDatas.GetSkinDataByIndex(skinIndex);
}

}  // namespace

// Underscores are replaced first, so the loop need only look for a space before a letter. Other
// letters keep their case: "ice_KING" becomes "Ice KING".
std::string SkinTitle(std::string skinName) {
  std::ranges::replace(skinName, '_', ' ');
  for (size_t i = 0; i < skinName.size(); ++i) {
    if (i == 0 || skinName[i - 1] == ' ') skinName.replace(i, 1, ToUpper(skinName.substr(i, 1)));
  }
  return skinName;
}

void ShopSkinPopup::OnCreate() {
  Popup::OnCreate();
  InitializeData();
}

void ShopSkinPopup::OnEnable() {
  Popup::OnEnable();
  SetupButtons();
  SetupTabs();
  // Gives the footer sensible prices for the short time until OpenOnEquippedSkin runs. The tab is
  // the one from the last opening, or the first tab.
  UpdateTabPriceDisplay(currentTabIndex);
  GameController::I()->ShowBanner(false);
  Tweens::DelayedCall(GetObject(), OPENING_DELAY, {this, &ShopSkinPopup::OpenOnEquippedSkin});
}

void ShopSkinPopup::OnDisable() {
  Popup::OnDisable();
  isRandomAnimationRunning = false;  // Though a lottery runs on behind the closed shop.
  // OnEnable adds the handlers anew each time. Without clearing them, one press after reopening
  // the shop would run its handler twice.
  for (const Ref<Button>& button : {btnRandomSkin, btnAds, btnBack}) button->onClick.Clear();
  for (const Ref<ToggleButton>& tab : btnTabs) tab->onToggleOn.Clear();
}

void ShopSkinPopup::ClosePopup() {
  CloseAfterInterstitial<ShopSkinPopup>(TrackingParamCustom::Location::shop_skin_popup);
}

// Both checks come before any work, as the categories need the config and the cards need the
// template. If either is missing, the shop has no cards.
void ShopSkinPopup::InitializeData() {
  if (!itemSkinPopupTemplate) return Log::Error("itemSkinPopupTemplate is null!");
  if (!GameConfig::IsInstanceValid()) return Log::Error("GameConfig or characterDatas is null!");

  CategorizeSkinsData(GameConfig::I()->characterDatas.characterDatas);
  SpawnAllSkinItems();
}

// Sorts table indices, not records, into the tabs. The index is also what GameData stores for a
// skin, so moving rows in the table would change which skins a player owns.
void ShopSkinPopup::CategorizeSkinsData(const std::vector<CharacterDatas::Data>& skins) {
  skinIndices_ = {};
  for (int index = 0; index < std::ssize(skins); ++index) {
    // A rarity that matches no tab is left out, and its skin gets no card.
    if (const int tab = static_cast<int>(skins[index].skinRarity); IsTab(tab)) skinIndices_[tab].push_back(index);
  }
  // Unpacks exactly three lists, so a change of TAB_COUNT won't compile until this line is changed
  // too.
  const auto& [rate, epic, legendary] = skinIndices_;
  Log::Info("Skins - Rate: {}, Epic: {}, Legendary: {}", rate.size(), epic.size(), legendary.size());
}

void ShopSkinPopup::SpawnAllSkinItems() {
  for (int tab = 0; tab < TAB_COUNT; ++tab) SpawnSkinItemsForTab(tab);
}

void ShopSkinPopup::SpawnSkinItemsForTab(int tab) {
  if (!containerItems[tab]) return Log::Error("Tab {} has no container!", tab);
  // Makes a repeated call replace the cards instead of adding a second set.
  ClearContainer(tab);
  for (const int index : GetSkinIndicesForTab(tab)) {
    const Ref<SceneObject> entry = itemSkinPopupTemplate.Instantiate(containerItems[tab]);
    spawnedSkinItems[tab].push_back(Named(entry, fmt::format("Skin{}", index))->Get<ItemSkinPopup>());
    SetupSkinItem(*spawnedSkinItems[tab].back(), *FindSkin(index), index);
  }
}

void ShopSkinPopup::ClearContainer(int tab) {
  // The list is emptied before the cards are destroyed, so spawnedSkinItems never holds a card
  // that is on its way out.
  for (const Ref<ItemSkinPopup>& entry : std::exchange(spawnedSkinItems[tab], {})) Destroy(entry->GetObject());
}

void ShopSkinPopup::SetupSkinItemSprites(ItemSkinPopup& entry, SkinRarity rarity) const {
  const SkinRaritySprites* sprites = GetSpritesForRarity(rarity);
  // Only the normal sprite is checked. Without it the card keeps the look it came with.
  if (!sprites || !sprites->normalSprite) return Log::Warning("No sprites configured for rarity: {}", ToText(rarity));
  entry.SetupSpritesForRarity(rarity, sprites->normalSprite, sprites->selectedSprite, sprites->equippedSprite);
}

void ShopSkinPopup::SetupSkinItem(ItemSkinPopup& entry, const CharacterDatas::Data& record, int skinIndex) {
  entry.Initialize(skinIndex);
  if (record.icon) entry.icon->SetSprite(record.icon);
  SetupSkinItemSprites(entry, record.skinRarity);
  entry.button->onClick.Clear();
  // Captures the index and not the card, so the handler holds no reference to a card that
  // ClearContainer may destroy.
  entry.button->onClick.Add(this, [this, skinIndex] { OnSkinItemClicked(skinIndex); });
  UpdateSkinItemUI(entry);
}

// Ownership comes from ShowsAsOwned, so a refresh in the middle of a lottery doesn't reveal the
// prize.
void ShopSkinPopup::UpdateSkinItemUI(ItemSkinPopup& entry) const {
  entry.UpdateItemState(ShowsAsOwned(entry.id), GameData::I()->IsCurrentEquippedSkin(entry.id),
                        hasSelectedSkin && entry.id == selectedSkinIndex);
}

void ShopSkinPopup::RefreshAllSkinItemsUI() {
  for (const Entries& entries : spawnedSkinItems) {
    for (const Ref<ItemSkinPopup>& entry : entries) UpdateSkinItemUI(*entry);
  }
}

void ShopSkinPopup::SetupButtons() {
  btnRandomSkin->onClick.Add(this, &ShopSkinPopup::OnRandomSkinPressed);
  btnAds->onClick.Add(this, &ShopSkinPopup::OnAdsButtonPressed);
  btnBack->onClick.Add(this, [this] { ClosePopup(); });
}

void ShopSkinPopup::SetupTabs() {
  for (int tab = 0; tab < TAB_COUNT; ++tab) btnTabs[tab]->onToggleOn.Add(this, [this, tab] { OnTabSelected(tab); });
}

void ShopSkinPopup::OpenOnEquippedSkin() {
  LoadCurrentSkin();
  RandomDanceAnimation();
  selectedSkinIndex = GameData::I()->EquippedSkinID();
  const int tab = GetTabIndexForItem(selectedSkinIndex);
  // No tab has this number, so OnTabSelected does its work even if the shop was last closed on the
  // same tab.
  currentTabIndex = -1;
  OnTabSelected(tab);
  // Brings the tab button in line with the page. Should this call OnTabSelected again, it returns
  // at once, because the tab is already current.
  btnTabs[tab]->Toggle();
}

// Searches the spawned cards, not the table. An unknown id, such as -1, gives tab 0, so callers
// can use the result as an array index unchecked.
int ShopSkinPopup::GetTabIndexForItem(int id) const {
  for (int tab = 0; tab < TAB_COUNT; ++tab) {
    if (std::ranges::count(spawnedSkinItems[tab], id, &ItemSkinPopup::id) > 0) return tab;
  }
  Log::Warning("Skin ID {} not found in any tab, returning tab 0", id);
  return 0;
}

void ShopSkinPopup::OnTabSelected(int tab) {
  // Picking the open tab again must not throw the selection back to the first card.
  if (tab == currentTabIndex || !IsTab(tab)) return;
  // Set before ShowTab, which selects a skin and thereby redraws the footer for the current tab.
  currentTabIndex = tab;
  ShowTab(tab);
  // Falls back to the tab's prices when the tab has no cards and nothing has been selected before.
  HasSelectedSkin() ? UpdatePurchaseButtonsVisibility(selectedSkinIndex) : UpdateTabPriceDisplay(tab);
}

void ShopSkinPopup::ShowTab(int tab) {
  for (int i = 0; i < TAB_COUNT; ++i) menuTabs[i]->SetActive(i == tab);
  // Passes false so that browsing the tabs only previews skins and doesn't change what the player
  // wears.
  if (!spawnedSkinItems[tab].empty()) Select(spawnedSkinItems[tab].front()->id, false);
}

// With the default prices the first tab offers an ad for 40,000 and a random skin for 100,000, the
// epic tab only a random skin for 1,000,000, and the legendary tab only an ad button that reads
// "Unlock". The label of a hidden button is left as it was.
void ShopSkinPopup::UpdateTabPriceDisplay(int tab) {
  const auto formatted = [](int price) { return CurrencyManager::FormatMoney(static_cast<float>(price)); };
  const bool legendary = tab == LEGENDARY_TAB;
  if (tab != EPIC_TAB) txtPriceAds->SetText(legendary ? "Unlock" : formatted(rateAdsPrice));
  if (!legendary) txtPriceCoin->SetText(formatted(tab == RATE_TAB ? rateCoinPrice : epicCoinPrice));
  iconCoinAds->SetActive(!legendary);
  ownedHint->SetActive(false);
  btnAds->GetObject()->SetActive(tab != EPIC_TAB);
  btnRandomSkin->GetObject()->SetActive(!legendary);
}

void ShopSkinPopup::UpdatePurchaseButtonsVisibility(int skinIndex) {
  if (ShowsAsOwned(skinIndex)) {
    btnAds->GetObject()->SetActive(false);
    btnRandomSkin->GetObject()->SetActive(false);
    SetProcessAdsActive(false);
    ownedHint->SetActive(true);
    return;
  }
  // Also hides the hint and brings back the tab's buttons, undoing what the branch above does for
  // an owned skin.
  UpdateTabPriceDisplay(currentTabIndex);
  if (currentTabIndex == LEGENDARY_TAB) UpdateAdsProgress(skinIndex, false);
}

void ShopSkinPopup::OnSkinItemClicked(int skinIndex) { Select(skinIndex, true); }

// A tap passes true and wears an owned skin at once, whereas opening a tab passes false. A skin
// not yet owned is just previewed in either case.
void ShopSkinPopup::Select(int skinIndex, bool equipIfOwned) {
  selectedSkinIndex = skinIndex;
  hasSelectedSkin = true;
  DispatchEvent(this, GameEvent::SHOP_ITEM_SELECTED);
  if (equipIfOwned && ShowsAsOwned(skinIndex)) {
    EquipSkin(skinIndex);
  } else {
    PreviewSkin(skinIndex);
  }

  const auto skin = FindSkin(skinIndex);
  // Has to come before UpdatePurchaseButtonsVisibility, which hides the bar again if the legendary
  // skin is already owned.
  SetProcessAdsActive(skin && skin->skinRarity == SkinRarity::Legendary);
  RefreshAllSkinItemsUI();
  UpdatePurchaseButtonsVisibility(skinIndex);
}

// Changes three things together: the saved choice, the preview in the shop and the player's
// character in the game.
void ShopSkinPopup::EquipSkin(int skinIndex) {
  GameData::I()->EquipSkin(skinIndex);
  const auto skin = FindSkin(skinIndex);
  if (!skin) return;
  PreviewSkin(skinIndex);
  const Ref<PlayerController> player = GameController::I()->GetLocalPlayer();
  // The character is dressed only if it exists and has its ESpine; the saved choice stands either
  // way.
  if (player && player->GetESpine()) player->GetESpine()->SetSkin(skin->skinName);
}

// Touches only the shop's figure and the name, never GameData, so it can show skins that the
// player doesn't own.
void ShopSkinPopup::PreviewSkin(int skinIndex) {
  const auto skin = FindSkin(skinIndex);
  if (!skin) return;
  spinePlayer->SetSkin(skin->skinName);
  txtSkinName->SetText(SkinTitle(skin->skinName));
  Log::Info("Preview skin: " + skin->skinName);
}

void ShopSkinPopup::LoadCurrentSkin() { PreviewSkin(GameData::I()->EquippedSkinID()); }

void ShopSkinPopup::RandomDanceAnimation() { spinePlayer->PlayAnimation(Random::Pick(DANCES)); }

void ShopSkinPopup::UnlockAllSkins() {
  const int skinCount = static_cast<int>(GameConfig::I()->characterDatas.characterDatas.size());
  int unlocked = 0;
  for (int index = 0; index < skinCount; ++index) {
    // Counted before the unlock, so the log gives only the skins that were new.
    if (!GameData::I()->IsSkinUnlocked(index)) ++unlocked;
    GameData::I()->UnlockSkin(index);
  }
  // Ad counts are of no use once the skins are owned. The list is taken in full before the first
  // one is cleared.
  const std::vector<int> begun = GameData::I()->GetSkinsWithAdsProgress();
  for (const int index : begun) GameData::I()->ClearAdsProgressForSkin(index);

  RefreshAllSkinItemsUI();
  if (HasSelectedSkin()) UpdatePurchaseButtonsVisibility(selectedSkinIndex);
  Log::Info("Unlocked {} skins and cleared the ads progress of {}", unlocked, begun.size());
}

// The 0 for tabs without a lottery makes OnRandomSkinPressed do nothing.
int ShopSkinPopup::GetCoinPriceForCurrentTab() const {
  return currentTabIndex == RATE_TAB ? rateCoinPrice : currentTabIndex == EPIC_TAB ? epicCoinPrice : 0;
}

// The index is a place within the tab, not in the skin table. If the first tab holds skins 0, 3
// and 5, then tab 0 and index 1 give skin 3.
std::optional<CharacterDatas::Data> ShopSkinPopup::GetSkinDataByTabAndIndex(int tab, int index) const {
  if (!IsTab(tab) || index < 0 || index >= std::ssize(skinIndices_[tab])) return std::nullopt;
  return FindSkin(skinIndices_[tab][index]);
}

// Ordered by tab, then by table order. A lottery prize still counts as locked until it is
// revealed.
std::vector<int> ShopSkinPopup::GetAllLockedSkins() const {
  std::vector<int> locked;
  for (const std::vector<int>& indices : skinIndices_) {
    for (const int index : indices) {
      if (!ShowsAsOwned(index)) locked.push_back(index);
    }
  }
  return locked;
}

// Points into the popup's own fields, so the result must not outlive the popup. A value outside
// the enum gives nullptr, which SetupSkinItemSprites handles.
const SkinRaritySprites* ShopSkinPopup::GetSpritesForRarity(SkinRarity rarity) const {
  switch (rarity) {
    case SkinRarity::Rate:
      return &rateSprites;
    case SkinRarity::Epic:
      return &epicSprites;
    case SkinRarity::Legendary:
      return &legendarySprites;
  }
  return nullptr;
}

}  // namespace Kettlemoor
