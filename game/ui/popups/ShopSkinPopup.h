#pragma once

#include <array>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/scene/Template.h"
#include "engine/ui/ParticleGraphic.h"
#include "game/gameplay/data/CharacterDatas.h"
#include "game/ui/popups/Popup.h"

namespace Kettlemoor {

namespace GamePlay {
class ESpine;
}
class ItemSkinPopup;
class ToggleButton;

struct SkinRaritySprites {
  Sprite normalSprite, selectedSprite, equippedSprite;
};

// The skin shop, with a tab for each rarity. Money buys a random skin of the first two tabs; an ad and less money buy
// the selected one of the first; a few ads earn a legendary one. A skin is known by its index in the skin table.
class ShopSkinPopup : public Popup {
 public:
  static constexpr int RATE_TAB = 0, EPIC_TAB = 1, LEGENDARY_TAB = 2, TAB_COUNT = 3;
  static constexpr float BAR_WIDTH_PER_AD = 100;

  // The controls.
  void OnTabSelected(int tab);
  void OnSkinItemClicked(int skinIndex);
  void OnRandomSkinPressed();
  void OnAdsButtonPressed();
  using Popup::ClosePopup;
  void ClosePopup();

  // For developers.
  void UnlockAllSkins();
  void RefreshUI() { RefreshAllSkinItemsUI(); }
  void UpdatePriceDisplay() { UpdateTabPriceDisplay(currentTabIndex); }
  int GetCoinPriceForCurrentTab() const;
  std::optional<CharacterDatas::Data> GetSkinDataByTabAndIndex(int tab, int index) const;
  std::vector<int> GetAllLockedSkins() const;
  const SkinRaritySprites* GetSpritesForRarity(SkinRarity rarity) const;

  int rateCoinPrice = 100'000;
  int rateAdsPrice = 40'000;
  int epicCoinPrice = 1'000'000;
  int legendaryAdsRequired = 3;

  Ref<ESpine> spinePlayer;
  Ref<Label> txtSkinName;
  Ref<ParticleGraphic> confetti;
  Ref<Button> btnRandomSkin, btnAds, btnBack;
  Ref<SceneObject> iconCoinAds, processAds;
  Ref<SceneObject> ownedHint;  // Stands in for the buttons while there is nothing to buy.
  Ref<RectTransform> imgProcessAds;
  Ref<Label> txtProcessAds, txtPriceAds, txtPriceCoin;
  Template itemSkinPopupTemplate;
  SkinRaritySprites rateSprites, epicSprites, legendarySprites;
  std::array<Ref<ToggleButton>, TAB_COUNT> btnTabs;
  std::array<Ref<SceneObject>, TAB_COUNT> menuTabs, containerItems;

 protected:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  using Entries = std::vector<Ref<ItemSkinPopup>>;

  // Entries and tabs.
  void InitializeData();
  void CategorizeSkinsData(const std::vector<CharacterDatas::Data>& skins);
  const std::vector<int>& GetSkinIndicesForTab(int tab) const { return skinIndices_[tab]; }
  void SpawnAllSkinItems();
  void SpawnSkinItemsForTab(int tab);
  void ClearContainer(int tab);
  void SetupSkinItemSprites(ItemSkinPopup& entry, SkinRarity rarity) const;
  void SetupSkinItem(ItemSkinPopup& entry, const CharacterDatas::Data& record, int skinIndex);
  void UpdateSkinItemUI(ItemSkinPopup& entry) const;
  void RefreshAllSkinItemsUI();
  void SetupButtons();
  void SetupTabs();
  void OpenOnEquippedSkin();
  int GetTabIndexForItem(int id) const;
  void ShowTab(int tab);
  void UpdateTabPriceDisplay(int tab);
  void UpdatePurchaseButtonsVisibility(int skinIndex);

  // Selecting and wearing.
  bool HasSelectedSkin() const { return hasSelectedSkin && selectedSkinIndex >= 0; }
  void Select(int skinIndex, bool equipIfOwned);
  void EquipSkin(int skinIndex);
  void PreviewSkin(int skinIndex);
  void LoadCurrentSkin();
  void RandomDanceAnimation();

  // The lottery.
  Entries GetLockSkinItemsForCurrentTab() const;
  bool ShowsAsOwned(int skinIndex) const;
  Routine RandomFrameAnimation(Entries items, Ref<ItemSkinPopup> winner);
  void UnlockSkinSelected();
  void ScrollContentToSelectedItem();

  // Ads.
  void BuyRateSkinWithAd(int skinIndex);
  void WatchLegendaryAd(int skinIndex);
  void UpdateAdsProgress(int skinIndex, bool isDone);
  void SetProcessAdsActive(bool active) { processAds->SetActive(active); }

  void Grant(int skinIndex);  // Unlocks and equips it.

  // By tab, and in table order.
  std::array<std::vector<int>, TAB_COUNT> skinIndices_;
  std::array<Entries, TAB_COUNT> spawnedSkinItems;

  int currentTabIndex = 0;
  int selectedSkinIndex = -1;
  bool hasSelectedSkin = false;
  bool isRandomAnimationRunning = false;
  std::set<int> unrevealedSkins_;  // Won and saved, but their lottery is still running.
};

// A skin's name as players read it: "sun_queen" is "Sun Queen".
std::string SkinTitle(std::string skinName);

Ref<SceneObject> MakeShopSkinPopup();

}  // namespace Kettlemoor
