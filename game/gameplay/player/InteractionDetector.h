#pragma once

#include <vector>

#include "engine/scene/SceneObject.h"
#include "game/Game.h"

namespace Engine {
class CircleCollider;
}

namespace Kettlemoor::GamePlay {

class IInteractable;

// Keeps track of what a character could interact with, and of the nearest such thing.
class InteractionDetector : public Component {
 public:
  Ref<IInteractable> GetCurrentInteractable() const { return _currentInteractable; }
  std::vector<Ref<IInteractable>> GetNearbyInteractables() const { return _nearbyInteractables; }
  bool HasNearbyInteractables() const { return !_nearbyInteractables.empty(); }
  void ForceRemoveInteractable(Ref<IInteractable> interactable);
  void RefreshNearbyInteractables();

  float GetDetectionRadius() const { return detectionRadius; }
  void SetDetectionRadius(float radius);
  void UpdateDetectionCollider();
  static bool IsInLayerMask(int layer, LayerMask mask) { return mask.Contains(layer); }

  Event<Ref<IInteractable>> OnInteractableEntered;
  Event<Ref<IInteractable>> OnInteractableExited;
  Event<Ref<IInteractable>> OnCurrentInteractableChanged;  // Empty when nothing is left.

  float detectionRadius = 2;  // The character's `interactionRange` replaces it.
  LayerMask interactableLayerMask = LayerMask::All();

 protected:
  void OnStart() override;
  void OnUpdate() override { UpdateCurrentInteractable(); }
  void OnTriggerEnter(Ref<Collider> other) override;
  void OnTriggerExit(Ref<Collider> other) override;

 private:
  void SetupDetectionCollider();
  void UpdateCurrentInteractable();

  std::vector<Ref<IInteractable>> _nearbyInteractables;  // In order of entry.
  Ref<IInteractable> _currentInteractable;
  Ref<CircleCollider> _detectionCollider;
};

}  // namespace Kettlemoor::GamePlay
