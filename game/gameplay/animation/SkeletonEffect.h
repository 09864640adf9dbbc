#pragma once

#include <string>

#include "engine/scene/SceneObject.h"
#include "engine/skeleton/SkeletonAsset.h"
#include "game/Game.h"

namespace Kettlemoor::GamePlay {

// Plays an animation of the `SkeletonRenderer` on its object from the start, each time the object is shown.
class SkeletonEffect : public Component {
 public:
  enum class Ending { Loop, Hold, SwitchOff };

  SkeletonEffect(std::string animation, Ending ending) : animation_(std::move(animation)), ending_(ending) {}

  std::string sound;  // A key of `AudioEvent`, or empty.

 protected:
  void OnEnable() override;

 private:
  std::string animation_;
  Ending ending_;
};

// Hidden children, to be activated. The first plays "idle" until it is hidden; the second "burst", and hides itself.
Ref<SceneObject> MakeLoopingEffect(std::string name, SkeletonAsset skeleton, Ref<SceneObject> parent, Vec2 place);
Ref<SceneObject> MakeBurstEffect(std::string name, SkeletonAsset skeleton, Ref<SceneObject> parent, Vec2 place);

}  // namespace Kettlemoor::GamePlay
