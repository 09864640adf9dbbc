/*
 * Turns the thumb's position into inputVector and moves the handle to match. A press brightens the
 * stick, each drag works out the vector anew, and a release sets it back to zero.
 */
#include "game/ui/hud/VirtualJoystick.h"

#include "engine/ui/CanvasGroup.h"
#include "game/gameplay/tutorial/TutorialManager.h"

namespace Kettlemoor {
namespace {

constexpr float HANDLE_TRAVEL = 0.95f;  // Of the base's radius.

}  // namespace

void VirtualJoystick::OnStart() {
  // Taken before any touch, as a dynamic stick returns here on release.
  _originalPosition = background->AnchoredPosition();
  SetAlpha(idleAlpha);
}

void VirtualJoystick::OnPointerDown(const PointerEvent& pointer) {
  SetAlpha(activeAlpha);
  if (!dynamicJoystick) return;
  background->GetObject()->SetLocalPosition(Get<RectTransform>()->ScreenToLocal(pointer.position));
  // The base has just moved, so the vector is measured from its new place.
  OnDrag(pointer);
}

void VirtualJoystick::OnDrag(const PointerEvent& pointer) {
  const Vec2 radius = background->Size() / 2.0f;
  inputVector = background->ScreenToLocal(pointer.position) / radius;
  // With a radius of 100, a thumb at (120, 160) gives (1.2, 1.6), cut to (0.6, 0.8), and the
  // handle stands at (57, 76).
  if (Length(inputVector) > 1) inputVector = Normalized(inputVector);
  handle->SetAnchoredPosition(radius * inputVector * HANDLE_TRAVEL);

  const Ref<TutorialManager> tutorial = TutorialManager::I();
  if (tutorial && tutorial->IsTutorialActive()) tutorial->CompleteCurrentStep();
}

void VirtualJoystick::OnPointerUp(const PointerEvent&) {
  inputVector = Vec2{0};
  handle->SetAnchoredPosition(Vec2{0});
  SetAlpha(idleAlpha);
  if (dynamicJoystick) background->SetAnchoredPosition(_originalPosition);
}

void VirtualJoystick::SetAlpha(float alpha) {
  if (enableAlphaChange) Self().GetOrAdd<CanvasGroup>()->SetAlpha(alpha);
}

}  // namespace Kettlemoor
