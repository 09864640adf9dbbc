#pragma once

#include <array>
#include <vector>

#include "engine/scene/Template.h"
#include "game/gameplay/data/MogwickData.h"
#include "game/ui/popups/Popup.h"

namespace Kettlemoor {

class ItemRewardMogwick;

// The collection: every creature of the catalogue, on a tab for each variant, as found or as still missing.
class GalleryPopup : public Popup {
 public:
  static constexpr Vec2 sizeTabButton{245, 85};
  static int GetTabIndexForType(MogwickType type);

  void Show() override;
  void OnTabButtonClicked(int tab);
  void OnCloseButtonClicked();

  static void UpdateItemVisual(ItemRewardMogwick& view, const MogwickData::Data& record);
  static void UpdateItemVisual(ItemRewardMogwick& view, const MogwickData& species);  // As its normal variant.

  Template mogwick;  // Of an entry.
  Ref<Button> btnClose, btnClose2;
  // By tab.
  std::vector<Ref<Button>> btnTabs;
  std::vector<Ref<ScrollView>> scrollViews;
  std::vector<Ref<SceneObject>> contentContainer;
  std::vector<Sprite> activeTabSprites, inactiveTabSprites;

 protected:
  void OnCreate() override;
  void OnEnable() override;

 private:
  static constexpr std::array _tabTypes{MogwickType::Normal, MogwickType::Gold, MogwickType::Diamond};

  void CreateAllTabItems();
  void CreateMogwickItem(const MogwickData::Data& record, int tab);
  void SetupButtons();
  void ShowTab(int tab);
  void UpdateTabButtonStates(int active);
  void RefreshCurrentTab();

  int currentTabIndex = 0;
  std::array<std::vector<Ref<ItemRewardMogwick>>, _tabTypes.size()> spawnedItems;
};

Ref<SceneObject> MakeGalleryPopup();

}  // namespace Kettlemoor
