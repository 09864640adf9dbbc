#include "engine/ui/Button.h"

#include "engine/ui/Image.h"

namespace Engine {

void Button::Click() {
  if (AcceptsInput()) onClick();
}

void Button::OnPressedChanged() {
  if (const Ref<Image> image = Get<Image>()) image->SetOverrideSprite(IsPressed() ? pressedSprite : Sprite());
  if (face) face->SetAnchoredPosition(face->AnchoredPosition() + Vec2{0, IsPressed() ? -faceTravel : faceTravel});
}

}  // namespace Engine
