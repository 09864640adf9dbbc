#pragma once

#include "engine/tween/Tween.h"
#include "game/Game.h"
#include "widgets/Displays.h"

namespace Kettlemoor {

namespace GamePlay {
class PlayerBase;
class PlayerController;
}  // namespace GamePlay

// An arrow near the screen's edge that points from the player to their base. It hides by its first child, and so keeps
// running.
class WaypointIndicator : public Component {
 public:
  void SetTarget(Ref<PlayerController> player, Ref<PlayerBase> base);
  void ResetTarget();  // Finds the local player and base anew, shortly.
  void SetMinDistance(int distance) { minDistance = distance; }
  void SetEdgeOffset(int pixels) { edgeOffset = pixels; }
  void EnableWaypoint(bool enable);

  float GetCurrentDistance() const;
  bool IsTargetInRange() const { return GetCurrentDistance() >= minDistance; }

  Ref<Image> iconWaypoint;
  Ref<Label> txtDistance;  // Optional.
  int minDistance = 20;    // World units; any nearer, it hides.
  int edgeOffset = 150;    // Pixels.
  bool showWaypoint = true;

 protected:
  void OnStart() override { InitializeTarget(); }
  void OnUpdate() override;

 private:
  void InitializeTarget();
  void SetVisible(bool visible);
  Vec2 EdgePoint(Vec2 direction) const;

  Ref<PlayerController> _targetPlayer;
  Ref<PlayerBase> _targetBase;
  std::optional<Tween> handle;
};

Ref<WaypointIndicator> AddWaypointIndicator(Element canvas);

}  // namespace Kettlemoor
