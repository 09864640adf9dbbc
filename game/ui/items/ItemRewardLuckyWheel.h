#pragma once

#include "game/remote/LuckWheelRemoteConfig.h"
#include "game/ui/items/ItemReward.h"

namespace Kettlemoor {

// One slot of the lucky wheel: its prize, its weight in the draw, and the view of them.
class ItemRewardLuckyWheel : public ItemReward {
 public:
  void SetPrize(const ItemRewardLuckyWheelData& prize);
  void UpdateVisual() override;

  RewardLuckyWheelType rewardLuckyWheelType = RewardLuckyWheelType::None;
  int value = 0;
  float percentage = 10;

 protected:
  void OnStart() override { UpdateVisual(); }

 private:
  void ShowMoney(std::string label, const Sprite& ownIcon);
  void ShowSkin();
  void ShowMogwick();
};

}  // namespace Kettlemoor
