#pragma once

#include "engine/scene/SceneObject.h"
#include "sdk/pooling/PoolSO.h"

namespace Kivra {

// Hands its scene's table to the `PoolServer`, and is the parent of the idle objects.
class PoolSubServer : public Component {
 public:
  PoolSO SO;

 protected:
  void OnCreate() override;
};

}  // namespace Kivra
