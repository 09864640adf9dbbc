#pragma once

#include "game/ui/popups/Popup.h"

namespace Kettlemoor {

namespace GamePlay {
class PlayerBase;
}

class ItemRewardMogwick;

// Confirms the normal rebirth, which empties the base and the wallet. It checks no requirement itself, and takes one
// confirmation for each showing.
class WarningUpgradeBasePopup : public Popup {
 public:
  void RefreshPopupData();
  void OnUpgradeBaseOnPressed();
  void OnCloseButtonPressed();

  Ref<Button> btnClose1, btnClose2, btnUpgradeBase;
  std::vector<Ref<ItemRewardMogwick>> rewardMogwickItems;  // The creatures that will be lost.

 protected:
  void OnEnable() override;
  void OnStart() override;
  void OnDisable() override;

 private:
  void InitializeData();
  void InitRewardItems();
  void PerformBaseUpgrade();

  Ref<PlayerBase> _currentPlayerBase;
  int _nextLevel = 0;
};

Ref<SceneObject> MakeWarningUpgradeBasePopup();

}  // namespace Kettlemoor
