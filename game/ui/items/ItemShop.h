#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/gameplay/data/ShopItemData.h"

namespace Kettlemoor {

// One booster of the shop, with the button that adds one to the stock.
class ItemShop : public Component {
 public:
  void SetData(const BoosterItem& data);
  void OnBuyButtonPressed();
  void OnBuyWithAdButtonPressed();

  BoosterType boosterType = BoosterType::None;
  Ref<Image> icon;
  Ref<SceneObject> lockObj;          // Optional.
  Ref<Button> btnBuy, btnBuyWithAd;  // Each optional.
  Ref<Label> txtName;

 protected:
  void OnStart() override;
  void OnDestroy() override;

 private:
  void OnUnlockBooster() { ShowLockState(); }
  void ShowLockState();
  void SetTextLock(Label& text) const;
  bool RefuseIfLocked() const;
  void Grant();

  Ref<Label> offerLabel_;  // In the button that is shown.
  std::string offerText_;  // What it says once the booster is unlocked.
};

Ref<SceneObject> MakeItemShop();

}  // namespace Kettlemoor
