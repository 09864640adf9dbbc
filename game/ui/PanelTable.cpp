/*
 * Lists the game's popups, each as a key with a function that builds it. Making the table builds
 * no popup: the work is put off until an entry's function is called, and that call also gives the
 * popup's buttons their press effect.
 */
#include "game/ui/PanelTable.h"

#include "game/gameplay/tutorial/TutorialPopup.h"
#include "game/ui/controls/ButtonScaler.h"
#include "game/ui/popups/BaseUpgradePopup.h"
#include "game/ui/popups/ChangeRoomPopup.h"
#include "game/ui/popups/GalleryPopup.h"
#include "game/ui/popups/LockBasePopup.h"
#include "game/ui/popups/LuckyWheelPopup.h"
#include "game/ui/popups/PetShopPopup.h"
#include "game/ui/popups/RatePopup.h"
#include "game/ui/popups/RewardPopup.h"
#include "game/ui/popups/SellMogwickPopup.h"
#include "game/ui/popups/SettingsPopup.h"
#include "game/ui/popups/ShopPopup.h"
#include "game/ui/popups/ShopSkinPopup.h"
#include "game/ui/popups/WarningUpgradeBasePopup.h"

namespace Kettlemoor {
namespace {

// The lambda keeps just the function pointer, so entries are cheap to copy. Effects are added once
// `make` has returned, when the buttons that it creates are in place; buttons that a popup adds
// afterwards are not reached.
UISOEntry Entry(std::string key, Ref<SceneObject> (*make)()) {
  return {std::move(key), [make] { return WithPressEffects(make()); }, UIPanelType::Popup};
}

}  // namespace

UISO MakePanelTable() {
  return {{
      Entry("BaseUpgradePopup", MakeBaseUpgradePopup),
      Entry("ChangeRoomPopup", MakeChangeRoomPopup),
      Entry("GalleryPopup", MakeGalleryPopup),
      Entry("LockBasePopup", MakeLockBasePopup),
      Entry("LuckyWheelPopup", MakeLuckyWheelPopup),
      Entry("PetShopPopup", MakePetShopPopup),
      Entry("RatePopup", MakeRatePopup),
      Entry("RewardPopup", MakeRewardPopup),
      Entry("SellMogwickPopup", MakeSellMogwickPopup),
      Entry("SettingsPopup", MakeSettingsPopup),
      Entry("ShopPopup", MakeShopPopup),
      Entry("ShopSkinPopup", MakeShopSkinPopup),
      Entry("TutorialPopup", MakeTutorialPopup),
      Entry("WarningUpgradeBasePopup", MakeWarningUpgradeBasePopup),
  }};
}

}  // namespace Kettlemoor
