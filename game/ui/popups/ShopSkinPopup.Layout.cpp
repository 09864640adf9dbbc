/*
 * Builds the skin shop's object tree and hands its controls to the popup's public fields.
 * MakeShopSkinPopup creates the frame and the ShopSkinPopup component first, because the helpers
 * write into that component and AddAdsProgress reads its settings. The preview goes into the
 * aside, the tabs into the body and the offers into the footer. No handlers are attached here: the
 * popup does that itself when it is enabled.
 */
#include "game/ui/popups/ShopSkinPopup.h"
#include "game/ui/controls/SkeletonPreview.h"
#include "game/ui/controls/ToggleButtonGroup.h"
#include "game/ui/controls/WalletPill.h"
#include "game/ui/items/ItemSkinPopup.h"
#include "widgets/Widgets.h"

namespace Kettlemoor {
namespace {

// The order follows the fields of SkinRaritySprites, so "blue" gives "ui/card_blue",
// "ui/card_blue_selected" and "ui/card_blue_equipped".
SkinRaritySprites Cards(const std::string& colour) {
  const std::string card = "ui/card_" + colour;
  return {card, card + "_selected", card + "_equipped"};
}

void AddPreview(ShopSkinPopup& popup, Element parent) {
  const auto stage = AddStage(parent, 540, Theme::Purple);
  popup.spinePlayer = AddSkeletonPreview(stage, "Preview", {0, 40}, 0.98f, "character");
  popup.txtSkinName = Anchor(AddPill(stage, "", {}, {FIT, 68}, Theme::Outlined.Sized(38)), At::TopLeft, {16, -16});
  Anchor(AddWalletPill(stage), At::TopRight, {-16, -16});
  popup.confetti = AddConfetti(stage);
  // Grant plays the confetti when a skin is won, so merely opening the shop must not set it off.
  popup.confetti->settings.playOnEnable = false;
}

void AddTabs(ShopSkinPopup& popup, Element parent) {
  const auto pages = AddColumn(parent, 0);
  const auto group = AddRow(pages, 8)->GetObject()->Add<ToggleButtonGroup>();
  group->toggleTypeGroup = ToggleButtonGroup::ToggleTypeGroup::Single;
  for (int tab = 0; tab < ShopSkinPopup::TAB_COUNT; ++tab) {
    // The tab's number doubles as a SkinRarity value here and in CategorizeSkinsData, so the enum
    // has to keep the order of RATE_TAB, EPIC_TAB and LEGENDARY_TAB.
    const std::string name = ToText(static_cast<SkinRarity>(tab));
    const auto toggle = AddTab(group, name + "Tab", name, {252, 90})->GetObject()->Add<ToggleButton>();
    toggle->ValidateComponents();
    toggle->toggledSprite = "ui/tab_active";
    toggle->defaultColor = Colors::White;
    group->toggleButtons.push_back(popup.btnTabs[tab] = toggle);

    const ScrollParts page = AddScrollGrid(pages, name + "Page", {FILL, 510}, {248, 224});
    page.root->SetActive(tab == ShopSkinPopup::RATE_TAB);
    popup.menuTabs[tab] = page.root;
    popup.containerItems[tab] = page.content;
  }
}

void AddAdsProgress(ShopSkinPopup& popup, Element parent) {
  constexpr float RIM = 10;
  // One stretch of the bar for each ad: 3 ads at 100 make 300, and the rim on both sides brings
  // the whole to 320.
  const float width = static_cast<float>(popup.legendaryAdsRequired) * ShopSkinPopup::BAR_WIDTH_PER_AD;
  const BarParts bar = Hidden(AddProgressBar(parent, {width + 2 * RIM, 64}, "ui/bar_fill_yellow"));
  popup.processAds = bar.root;
  popup.txtProcessAds = bar.label;

  // This bar grows by its width.
  const auto inside = Stretch(AddLayer(bar, "Inside"), All(RIM));
  inside->SetSiblingIndex(0);
  bar.fill->GetObject()->SetParent(inside, false);
  // The fill stays full, as progress is shown by the width of its rectangle alone.
  bar.fill->SetFillAmount(1);
  // Starts at no width, and with both anchor and pivot on the left it grows to the right when
  // UpdateAdsProgress widens it.
  popup.imgProcessAds = Anchor(bar.fill, At::Left, {}, {0, FILL})->GetRect();
  popup.imgProcessAds->SetPivot(At::Left);
}

void AddOffers(ShopSkinPopup& popup, Element footer) {
  Sized(footer, FILL, Theme::Confirm.size.y);
  popup.ownedHint = Stretch(AddLabel(footer, "Tap a skin to try it on!", Theme::Caption.Sized(36)))->GetObject();
  AddAdsProgress(popup, footer);

  // The blank label is filled in by UpdateTabPriceDisplay, which also decides for each tab whether
  // the button shows.
  const ButtonParts random = AddButton(footer, "RandomSkin", " ", Theme::Confirm.Sized(396), "dice");
  AddIcon(random.face, "cash", 64);
  popup.btnRandomSkin = random;
  popup.txtPriceCoin = random.label;

  const ButtonParts ads = AddButton(footer, "SkinWithAd", " ", Theme::Reward.Sized(396), "ad");
  popup.iconCoinAds = AddIcon(ads.face, "cash", 64)->GetObject();
  popup.btnAds = ads;
  popup.txtPriceAds = ads.label;
}

}  // namespace

Ref<SceneObject> MakeShopSkinPopup() {
  const PopupParts frame = PopupFrame("ShopSkinPopup", "Skins");
  const auto popup = AddPopup<ShopSkinPopup>(frame);
  // InitializeData spawns no cards while this is unset, so it has to be in place before OnCreate
  // runs.
  popup->itemSkinPopupTemplate = MakeItemSkinPopup;
  popup->rateSprites = Cards("blue");
  popup->epicSprites = Cards("purple");
  popup->legendarySprites = Cards("gold");
  AddPreview(*popup, AddAside(frame, 760));
  AddTabs(*popup, frame.body);
  AddOffers(*popup, frame.footer);
  popup->btnBack = frame.close;
  return frame.root;
}

}  // namespace Kettlemoor
