/*
 * Asks the player to confirm a rebirth, shows the mogwicks that it would take, and carries it out.
 * Each time the popup is enabled it reads the local base and the level after the current one, then
 * fills the cards from that base. Confirming works on those stored values and then closes the
 * popup along the same path as the two cancel buttons.
 */
#include "game/ui/popups/WarningUpgradeBasePopup.h"

#include "app/gameplay/GameEvent.h"
#include "app/monitor/GameData.h"
#include "engine/platform/Log.h"
#include "game/ads/NativeImmersFollowDevice.h"
#include "game/gameplay/base/PlayerBase.h"
#include "game/gameplay/data/GameConfig.h"
#include "game/gameplay/mogwick/MogwickEntity.h"
#include "game/gameplay/session/CurrencyManager.h"
#include "game/gameplay/session/GameController.h"
#include "game/ui/items/ItemRewardMogwick.h"
#include "game/ui/popups/BaseUpgradePopup.h"
#include "game/ui/popups/Rebirth.h"
#include "sdk/core/ComponentEventExtensions.h"

namespace Kettlemoor {
namespace {

// The cards are made once, with the popup. InitRewardItems then shows as many as it needs, up to
// this number.
constexpr int MOST_SLOTS = 12;

}  // namespace

void WarningUpgradeBasePopup::OnEnable() {
  Popup::OnEnable();
  // Done at each opening, because the base's creatures and level may have changed since the last
  // one.
  RefreshPopupData();
}

// OnDisable leaves these handlers in place, so they must be added only once and not at each
// opening.
void WarningUpgradeBasePopup::OnStart() {
  btnClose1->onClick.Add(this, &WarningUpgradeBasePopup::OnCloseButtonPressed);
  btnClose2->onClick.Add(this, &WarningUpgradeBasePopup::OnCloseButtonPressed);
  btnUpgradeBase->onClick.Add(this, &WarningUpgradeBasePopup::OnUpgradeBaseOnPressed);
}

void WarningUpgradeBasePopup::OnDisable() {
  Popup::OnDisable();
  ShowPlayBanner();
}

void WarningUpgradeBasePopup::RefreshPopupData() {
  InitializeData();
  InitRewardItems();
}

void WarningUpgradeBasePopup::InitializeData() {
  _currentPlayerBase = GameController::I()->GetLocalPlayerBase();
  if (!_currentPlayerBase) {
    return Log::Error("❌ WarningUpgradeBasePopup: Cannot find local player base from GameController!");
  }
  // A player on level 3 is offered level 4. PerformBaseUpgrade finds out whether that level
  // exists.
  _nextLevel = GameData::I()->CurrentBaseLevel() + 1;
  Log::Info("Rebirth from level {} to {}: owner {}, multiplier {}, lock {} s", _nextLevel - 1, _nextLevel,
            _currentPlayerBase->ownerName, _currentPlayerBase->cashMultiplier, _currentPlayerBase->LockDuration());
}

void WarningUpgradeBasePopup::InitRewardItems() {
  if (!_currentPlayerBase) return Log::Warning("Cannot initialize reward items - no player base!");
  const std::vector<Ref<MogwickEntity>> creatures = _currentPlayerBase->GetAllMogwicks();
  // Goes through the cards rather than the creatures, so that cards left from an earlier opening
  // are hidden when the base now holds fewer.
  for (size_t i = 0; i < rewardMogwickItems.size(); ++i) {
    ItemRewardMogwick& view = *rewardMogwickItems[i];
    // The bounds are tested before the element is read. An empty place in the list hides its card
    // too.
    const bool used = i < creatures.size() && creatures[i];
    view.GetObject()->SetActive(used);
    if (!used) continue;
    view.idMogwick = creatures[i]->data.id;
    view.UpdateVisual();
  }
}

void WarningUpgradeBasePopup::OnUpgradeBaseOnPressed() {
  // A rebirth can't be taken back, so a press counts only while the controls are on.
  if (!AreControlsOn()) return;
  if (!_currentPlayerBase) return Log::Error("Cannot upgrade - no player base found!");
  Log::Info("Confirming upgrade from level {} to {}", _currentPlayerBase->level, _nextLevel);
  PerformBaseUpgrade();
  // Closes the popup even if PerformBaseUpgrade found no data for the next level and changed
  // nothing.
  OnCloseButtonPressed();
}

void WarningUpgradeBasePopup::PerformBaseUpgrade() {
  // Looked up before anything is taken away, so that a missing level costs the player neither
  // money nor creatures.
  const auto next = GameConfig::I()->baseDatas.GetBaseData(_nextLevel);
  if (!next) return Log::Error("No reward data found for level {}!", _nextLevel);

  // Lives to the end of the method, so the losses and the new level belong to one transaction.
  const GameData::Transaction transaction;
  _currentPlayerBase->ResetBase();
  CurrencyManager::I()->SetCurrency(CurrencyType::Money, 0);
  // Comes after the reset and the emptied wallet, which would otherwise wipe out whatever the new
  // level brings.
  GrantBaseLevel(*_currentPlayerBase, *next);
  // The upgrade popup may not be in the scene. If it is, it has to be told the new level.
  if (const auto behind = FindInScene<BaseUpgradePopup>()) behind->SetCurrentBaseLevel(_nextLevel);
  CelebrateRebirth();
}

// Serves both close buttons and the end of a confirmed rebirth. The native ad is told to hide
// before the interstitial step begins.
void WarningUpgradeBasePopup::OnCloseButtonPressed() {
  const auto close = [this] {
    DispatchEvent(this, GameEvent::HIDE_NATIVE_IMMER);
    CloseAfterInterstitial<WarningUpgradeBasePopup>(TrackingParamCustom::Location::warning_upgrade_base_popup);
  };
  AfterCloseDelay({this, close});
}

Ref<SceneObject> MakeWarningUpgradeBasePopup() {
  const PopupParts frame = PopupFrame("WarningUpgradeBasePopup", "Are you sure?", {.width = 980});
  const auto popup = AddPopup<WarningUpgradeBasePopup>(frame);
  popup->btnClose1 = frame.close;

  const auto notice = AddRow(frame.body);
  AddIcon(notice, "warning", 120);
  FillWidth(AddLabel(notice, "A rebirth takes all your money and every mogwick in your base.", Theme::Body.Left()));

  const ScrollParts list = AddScrollGrid(frame.body, "Losses", {FILL, 0}, ItemRewardMogwick::SIZE);
  // The list is created with no height and gets it here: 420 in landscape, where there is less
  // room, and 664 in portrait.
  WhenTurned(frame.root, [list = list.root](bool landscape) { Sized(list, FILL, landscape ? 420 : 664); });
  for (int i = 0; i < MOST_SLOTS; ++i) {
    const auto view = Template(MakeItemRewardMogwick).Instantiate(list.content)->Get<ItemRewardMogwick>();
    view->UpdateState(true);
    // Hidden until InitRewardItems has a creature for it. The order of this list is the order in
    // which the cards are filled.
    popup->rewardMogwickItems.push_back(Hidden(view));
  }

  popup->btnClose2 = AddButton(frame.footer, "CancelButton", "Cancel", Theme::Neutral);
  popup->btnUpgradeBase = AddButton(frame.footer, "ConfirmButton", "Rebirth", Theme::Danger, "upgrade");
  AddImmersiveAd(frame);
  return frame.root;
}

}  // namespace Kettlemoor
