#pragma once

#include <array>

#include "game/ui/items/ItemReward.h"

namespace Kettlemoor {

// Shows one creature, as had or as still missing. Set the id, then call `UpdateVisual` and `UpdateState`.
class ItemRewardMogwick : public ItemReward {
 public:
  static constexpr Vec2 SIZE{248, 300};

  void UpdateVisual() override;
  void UpdateState(bool isUnlocked);

  Ref<Image> background;
  Ref<SceneObject> lockObj;
  int idMogwick = 0;
  std::array<Sprite, 2> backgroundSprites;  // Unlocked, locked.
};

Ref<SceneObject> MakeItemRewardMogwick();  // A card of `SIZE`, which a grid may resize.

}  // namespace Kettlemoor
