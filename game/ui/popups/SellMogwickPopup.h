#pragma once

#include "game/gameplay/data/MogwickData.h"
#include "game/ui/popups/Popup.h"

namespace Kettlemoor {

namespace GamePlay {
class BasePlayerController;
class ESpine;
class MogwickEntity;
}  // namespace GamePlay

// Confirms the sale of one of the player's creatures, for its price or, after an ad, for twice that.
class SellMogwickPopup : public Popup {
 public:
  static Color GetTypeColor(MogwickType type);

  void SetupSellData(Ref<MogwickEntity> mogwick, Ref<BasePlayerController> player);
  void OnSellButtonPressed();
  void OnSellAdsButtonPressed();
  void OnCloseButtonPressed();

  Ref<Label> confirmText, mogwickNameText, mogwickTypeText, mogwickRarityText, normalPriceText, videoPriceText;
  Ref<ESpine> targetSpine;
  Ref<Button> SellButton, SellButtonAds, CloseButton, CloseButton2;

 protected:
  void OnStart() override;
  void OnDisable() override;

 private:
  void UpdateMogwickInfo(const MogwickData::Data& record);
  void UpdatePriceInfo(const MogwickData::Data& record);
  void UpdateSpineDisplay(const MogwickData::Data& record);
  void UpdateConfirmText(const MogwickData::Data& record);

  Ref<MogwickEntity> currentMogwick;
  Ref<BasePlayerController> currentPlayer;
};

Ref<SceneObject> MakeSellMogwickPopup();

}  // namespace Kettlemoor
