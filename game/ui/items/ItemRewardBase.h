#pragma once

#include "game/gameplay/data/BaseDatas.h"
#include "game/ui/items/ItemReward.h"

namespace Kettlemoor {

// Shows one of the rewards of a base level. Set the type and the value, then call `UpdateVisual`.
class ItemRewardBase : public ItemReward {
 public:
  static constexpr Vec2 SIZE{190, 230};

  static std::string FormatCurrency(float value);
  void UpdateVisual() override;

  BaseRewardType baseRewardType = BaseRewardType::None;
  float value = 0;

 private:
  void SetRewardIcon();
  void SetRewardLabel();
  void SetRewardValue();
};

Ref<SceneObject> MakeItemRewardBase();  // A card of `SIZE`, which a grid may resize.

}  // namespace Kettlemoor
