/*
 * Builds one entry for each creature record in the catalogue, sorted into three tabs, and marks it
 * as unlocked or not. `OnCreate` makes the entries once; after that, `ShowTab` and `Show` merely
 * refresh those of the current tab from `GameData`. A tab is known by its index alone, so the
 * buttons, pages, sprites and `spawnedItems` must keep the same order.
 */
#include "game/ui/popups/GalleryPopup.h"

#include "app/monitor/GameData.h"
#include "engine/platform/Log.h"
#include "engine/tween/Tweens.h"
#include "game/gameplay/data/GameConfig.h"
#include "game/ui/items/ItemRewardMogwick.h"
#include "widgets/Widgets.h"

namespace Kettlemoor {
namespace {

constexpr float ACTIVE_TAB_GROWTH = 1.15f;
constexpr float TAB_SECONDS = 0.1f;
constexpr Color INACTIVE_TAB_TEXT{0.8f, 0.8f, 0.8f};

}  // namespace

// Must agree with the order of `_tabTypes` and of the names in `MakeGalleryPopup`. A type other
// than Gold or Diamond lands on tab 0.
int GalleryPopup::GetTabIndexForType(MogwickType type) {
  return type == MogwickType::Diamond ? 2 : type == MogwickType::Gold ? 1 : 0;
}

void GalleryPopup::OnCreate() {
  Popup::OnCreate();
  CreateAllTabItems();
  SetupButtons();
}

void GalleryPopup::OnEnable() {
  ShowPopup();
  ShowTab(0);
  ShowPlayBanner();
}

void GalleryPopup::Show() {
  Popup::Show();
  RefreshCurrentTab();
}

void GalleryPopup::CreateAllTabItems() {
  if (!GameConfig::IsInstanceValid()) return Log::Error("GameConfig or mogwickDatas is null!");
  for (const MogwickData& species : GameConfig::I()->mogwickDatas.allMogwickData) {
    for (const MogwickData::Data& record : species.datas) CreateMogwickItem(record, GetTabIndexForType(record.type));
  }
  // The binding names one vector for each tab, so a change in the number of tabs stops this from
  // compiling until the report is adapted.
  const auto& [basic, gold, diamond] = spawnedItems;
  Log::Info("Gallery Items Created - Basic: {}, Gold: {}, Diamond: {}, Total: {}", basic.size(), gold.size(),
            diamond.size(), basic.size() + gold.size() + diamond.size());
}

// Without a template or a page for the tab, the record is passed over, so `MakeGalleryPopup` has
// to supply both before `OnCreate` runs. The id is set ahead of the update because the view draws
// itself from it.
void GalleryPopup::CreateMogwickItem(const MogwickData::Data& record, int tab) {
  if (!mogwick || tab >= std::ssize(contentContainer)) return;
  const auto view =
      Named(mogwick.Instantiate(contentContainer[tab]), fmt::format("Creature{}", record.id))->Get<ItemRewardMogwick>();
  view->idMogwick = record.id;
  UpdateItemVisual(*view, record);
  spawnedItems[tab].push_back(view);
}

void GalleryPopup::UpdateItemVisual(ItemRewardMogwick& view, const MogwickData::Data& record) {
  view.UpdateVisual();
  view.UpdateState(GameData::I()->IsMogwickUnlocked(record.id));
}

void GalleryPopup::UpdateItemVisual(ItemRewardMogwick& view, const MogwickData& species) {
  UpdateItemVisual(view, species.GetDataByType(MogwickType::Normal));
}

void GalleryPopup::SetupButtons() {
  for (const Ref<Button>& button : {btnClose, btnClose2}) {
    if (button) button->onClick.Add(this, &GalleryPopup::OnCloseButtonClicked);
  }
  for (int tab = 0; tab < std::ssize(btnTabs); ++tab) {
    // `tab` is captured by value, as the loop variable is gone by the time of a click.
    btnTabs[tab]->onClick.Add(this, [this, tab] { OnTabButtonClicked(tab); });
  }
}

// The bound is the number of tab types, which is also the size of `spawnedItems`;
// `RefreshCurrentTab` indexes that array without a check.
void GalleryPopup::OnTabButtonClicked(int tab) {
  if (tab >= 0 && tab < std::ssize(_tabTypes)) ShowTab(tab);
}

void GalleryPopup::OnCloseButtonClicked() {
  CloseAfterInterstitial<GalleryPopup>(TrackingParamCustom::Location::gallery_popup);
}

void GalleryPopup::ShowTab(int tab) {
  for (int i = 0; i < std::ssize(scrollViews); ++i) scrollViews[i]->GetObject()->SetActive(i == tab);
  UpdateTabButtonStates(tab);
  // Set before the refresh, which reads it to choose the entries.
  currentTabIndex = tab;
  RefreshCurrentTab();
}

void GalleryPopup::UpdateTabButtonStates(int active) {
  for (int i = 0; i < std::ssize(btnTabs); ++i) {
    const bool isActive = i == active;
    const Ref<RectTransform> rect = btnTabs[i]->Get<RectTransform>();
    // A quick second tap would otherwise leave two tweens pulling the same button to different
    // sizes. The new one sets out from the size the button has now and ends at 281.75 by 97.75 for
    // the active tab, or 245 by 85 for the others.
    Tweens::Kill(rect);
    Tweens::Value(
        rect, [rect] { return rect->SizeDelta(); }, [rect](Vec2 size) { rect->SetSizeDelta(size); },
        sizeTabButton * (isActive ? ACTIVE_TAB_GROWTH : 1), TAB_SECONDS)
        .SetEase(Ease::InBack);

    const std::vector<Sprite>& sprites = isActive ? activeTabSprites : inactiveTabSprites;
    if (i < std::ssize(sprites) && sprites[i]) btnTabs[i]->Get<Image>()->SetSprite(sprites[i]);
    btnTabs[i]->GetInChildren<Label>()->SetColor(isActive ? Colors::White : INACTIVE_TAB_TEXT);
  }
}

void GalleryPopup::RefreshCurrentTab() {
  for (const Ref<ItemRewardMogwick>& view : spawnedItems[currentTabIndex]) {
    if (const auto record = GameConfig::I()->mogwickDatas.GetMogwickData(view->idMogwick)) {
      UpdateItemVisual(*view, *record);
    }
  }
}

Ref<SceneObject> MakeGalleryPopup() {
  const PopupParts frame = PopupFrame("GalleryPopup", "Gallery");
  const auto popup = AddPopup<GalleryPopup>(frame);
  popup->mogwick = MakeItemRewardMogwick;

  const auto pages = AddColumn(frame.body, 0);
  // The row is as high as a grown tab, 85 * 1.15 = 97.75, and aligned at the bottom, so the active
  // tab rises without pushing the page below it.
  const auto tabs = Sized(AddRow(pages, 8, At::Bottom), FILL, GalleryPopup::sizeTabButton.y * ACTIVE_TAB_GROWTH);
  for (const std::string name : {"Normal", "Gold", "Diamond"}) {
    popup->btnTabs.push_back(AddTab(tabs, name + "Tab", name, GalleryPopup::sizeTabButton));
    popup->activeTabSprites.emplace_back("ui/tab_active");
    popup->inactiveTabSprites.emplace_back("ui/tab_inactive");
    const ScrollParts page = AddScrollGrid(pages, name + "Page", {FILL, 0}, ItemRewardMogwick::SIZE);
    popup->scrollViews.push_back(page.view);
    popup->contentContainer.push_back(page.content);
  }
  // The pages are created with height 0 and get their real one here: 560 in the wide landscape
  // panel, 1070 in portrait. The panel keeps its own height and changes only in width.
  WhenTurned(frame.root, [popup, panel = frame.content->Get<RectTransform>()](bool landscape) {
    panel->SetSize({landscape ? 1740 : PopupOptions{}.width, panel->Size().y});
    for (const Ref<ScrollView>& page : popup->scrollViews) Sized(page, FILL, landscape ? 560 : 1070);
  });
  popup->btnClose = frame.close;
  popup->btnClose2 = AddButton(frame.footer, "Back", "Back", Theme::Neutral.Sized(320, 112), "back");
  return frame.root;
}

}  // namespace Kettlemoor
