#pragma once

#include "engine/core/Object.h"
#include "sdk/core/Kivra.h"

namespace Kivra::Core {

// One prompt's hold on game time. Prompts may overlap each other and full-screen ads, and close in any order.
class PromptPause : public Object {
 public:
  void Begin();
  void End();  // Time runs again unless another prompt still holds it.

 private:
  float _currentTimeScale = 1;
};

}  // namespace Kivra::Core
