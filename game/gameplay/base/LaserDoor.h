#pragma once

#include "engine/scene/SceneObject.h"
#include "engine/tween/Tween.h"
#include "game/Game.h"

namespace Kettlemoor::GamePlay {

class PlayerBase;

// The barrier across a base's entrance. While shut it pushes everyone but the owner away, up or down.
class LaserDoor : public Component {
 public:
  static constexpr float CLOSED_SCALE_X = 1;
  static constexpr float OPEN_SCALE_X = 0;
  static constexpr float PUSH_FORCE = 150;

  bool IsClosed() const { return isClosed; }
  void CloseDoor();
  void OpenDoor();
  void OpenDoorByAD() { Animate(false); }  // Whatever the state.

  void SetOwnerBase(Ref<PlayerBase> base) { ownerBase = std::move(base); }
  void ResetOriginalScale();
  void DebugDoorState() const;

  float animationDuration = 0.3f;
  Ref<PlayerBase> ownerBase;
  bool isClosed = false;

 protected:
  void OnCreate() override;
  void OnTriggerEnter(Ref<Collider> other) override { Repel(other); }
  void OnTriggerStay(Ref<Collider> other) override { Repel(other); }

 private:
  void Animate(bool closed);
  void Repel(Ref<Collider> other);

  Tween doorTween;
  Vec2 originalScale{0};
};

}  // namespace Kettlemoor::GamePlay
