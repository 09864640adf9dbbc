/*
 * Passes on accepted clicks and updates the image and face when the control's state changes.
 */
#include "engine/ui/Button.h"

#include "engine/ui/Image.h"

namespace Engine {

void Button::Click() {
  if (AcceptsInput()) onClick();
}

void Button::OnStateChanged() {
  if (const Ref<Image> image = Get<Image>()) {
    image->SetOverrideSprite(!IsInteractable() ? disabledSprite : IsPressed() ? pressedSprite : Sprite());
  }
  // Only the difference is applied, so repeated calls don't add up: with travel 4, pressing moves
  // y by -4 and releasing by +4.
  const float sunkBefore = std::exchange(sunk_, IsPressed() && IsInteractable() ? faceTravel : 0);
  if (face) face->SetAnchoredPosition(face->AnchoredPosition() + Vec2{0, sunkBefore - sunk_});
}

}  // namespace Engine
