#pragma once

#include "game/gameplay/data/BaseDatas.h"
#include "game/ui/popups/Popup.h"

namespace Kettlemoor {

class ItemRewardBase;
class ItemRewardMogwick;

// The "Rebirth" screen: what the base's next level needs and brings. The normal way up goes through
// `WarningUpgradeBasePopup`; the pro way costs an ad and the price, and keeps the creatures.
class BaseUpgradePopup : public Popup {
 public:
  using Popup::ClosePopup;
  void ClosePopup() { CloseAfterInterstitial<BaseUpgradePopup>(TrackingParamCustom::Location::base_upgrade_popup); }
  void OnUpgradeButtonClicked();
  void OnUpgradeProButtonClicked();

  void SetCurrentBaseLevel(int level);  // The one shown; it is not saved.
  void RefreshUI() { UpdateUpgradeUI(); }
  int GetNextLevelMoneyRequirements() const;
  void AddMoney(int amount);
  void ResetBaseLevel();

  Ref<Slider> processRequirements;
  Ref<Label> txtMoneyRequirements, txtBaseLevel, txtTitle;
  Ref<SceneObject> bottomPanel, tapToContinue;  // The first while the next level is within reach, else the second.
  Ref<Button> btnUpgrade, btnUpgradePro, btnClose, btnClose2;
  std::vector<Ref<ItemRewardMogwick>> itemMogwickRequirements;
  std::vector<Ref<ItemRewardBase>> rewardBaseItems;

 protected:
  void OnEnable() override;
  void OnStart() override;

 private:
  std::optional<BaseDatas::BaseData> NextLevel() const;
  void LoadCurrentBaseLevel();
  void InitRewardItems();
  void InitMogwickRequirements();
  void UpdateUpgradeUI();
  void UpdateUpgradeButton(const BaseDatas::BaseData& next);
  void OnProAdFinished(bool rewarded, const BaseDatas::BaseData& next);
  void PerformProUpgrade(const BaseDatas::BaseData& next);

  int _currentBaseLevel = 1;
};

Ref<SceneObject> MakeBaseUpgradePopup();

}  // namespace Kettlemoor
