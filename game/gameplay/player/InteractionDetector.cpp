/*
 * Collects the interactable things inside a sensor circle around a character and picks the
 * nearest. Trigger events fill and empty the list, and each update measures the distances again,
 * since the character moves between events. Listeners hear separately of things entering, things
 * leaving and a change of the nearest one. The circle is found or made at the start, before the
 * character's range is applied to it.
 */
#include "game/gameplay/player/InteractionDetector.h"

#include "engine/physics/Physics.h"
#include "engine/platform/Log.h"
#include "game/gameplay/mogwick/IInteractable.h"
#include "game/gameplay/player/BasePlayerController.h"

namespace Kettlemoor::GamePlay {

void InteractionDetector::OnStart() {
  const auto character = Get<BasePlayerController>();
  if (!character) {
    Log::Error("InteractionDetector requires BasePlayerController component!");
    return SetEnabled(false);
  }
  SetupDetectionCollider();
  // A range of 0 or less keeps the detector's own radius.
  if (character->interactionRange > 0) SetDetectionRadius(character->interactionRange);
}

void InteractionDetector::SetupDetectionCollider() {
  for (const auto& component : Self().Components()) {
    auto* circle = dynamic_cast<CircleCollider*>(component.get());
    // Only a sensor of the expected radius is reused, so the solid circle of the body is passed
    // over. The comparison needs detectionRadius as it was before the character's range replaced
    // it.
    if (!circle || !circle->IsTrigger() || !Approximately(circle->Radius(), detectionRadius)) continue;
    _detectionCollider = circle;
    break;
  }
  if (!_detectionCollider) _detectionCollider = Self().Add<CircleCollider>(detectionRadius, Collider::Kind::Sensor);
  _detectionCollider->SetListener(this);
}

void InteractionDetector::SetDetectionRadius(float radius) {
  detectionRadius = radius;
  UpdateDetectionCollider();
}

void InteractionDetector::UpdateDetectionCollider() {
  if (_detectionCollider) _detectionCollider->SetRadius(detectionRadius);
}

void InteractionDetector::OnTriggerEnter(Ref<Collider> other) {
  if (!IsInLayerMask(other->GetObject()->Layer(), interactableLayerMask)) return;
  const auto interactable = other->Get<IInteractable>();
  // A thing with several colliders can enter more than once, but is listed and announced a single
  // time.
  if (!interactable || std::ranges::count(_nearbyInteractables, interactable) > 0) return;
  _nearbyInteractables.push_back(interactable);
  OnInteractableEntered(interactable);
}

void InteractionDetector::OnTriggerExit(Ref<Collider> other) {
  const auto interactable = other->Get<IInteractable>();
  // The layer is not asked here: being in the list is what counts, so a thing whose layer has
  // changed since it entered is still removed.
  if (interactable && std::erase(_nearbyInteractables, interactable) > 0) OnInteractableExited(interactable);
}

void InteractionDetector::UpdateCurrentInteractable() {
  Ref<IInteractable> nearest;
  float shortest = std::numeric_limits<float>::infinity();
  for (const Ref<IInteractable>& candidate : _nearbyInteractables) {
    const auto component = candidate.As<Component>();
    if (!component) continue;
    // The strict comparison settles ties by order of entry: with distances 2, 1.2 and 1.2, the
    // second thing is chosen.
    if (const float distance = Distance(Position(), component->Position()); distance < shortest) {
      shortest = distance;
      nearest = candidate;
    }
  }
  // The exchange stores the new choice before comparing it with the old one, so listeners already
  // read the new value and hear only of real changes.
  if (std::exchange(_currentInteractable, nearest) != nearest) OnCurrentInteractableChanged(nearest);
}

void InteractionDetector::ForceRemoveInteractable(Ref<IInteractable> interactable) {
  // A thing that is not listed raises no event, so a repeated removal does no harm.
  if (std::erase(_nearbyInteractables, interactable) == 0) return;
  if (_currentInteractable == interactable) {
    // Left empty for now; the next update picks the nearest of those remaining.
    _currentInteractable = nullptr;
    OnCurrentInteractableChanged(nullptr);
  }
  OnInteractableExited(interactable);
  const auto component = interactable.As<Component>();
  Log::Info("🗑️ Force removed interactable: {}", component ? component->Name() : "null");
}

void InteractionDetector::RefreshNearbyInteractables() {
  // The list is rebuilt without any entered or exited events. As the current choice is forgotten
  // too, finding the same thing again is announced as a change.
  _nearbyInteractables.clear();
  _currentInteractable = nullptr;
  for (const Ref<Collider>& collider : Physics::OverlapCircle(Position(), detectionRadius, interactableLayerMask)) {
    if (const auto interactable = collider->Get<IInteractable>()) _nearbyInteractables.push_back(interactable);
  }
  UpdateCurrentInteractable();
}

}  // namespace Kettlemoor::GamePlay
