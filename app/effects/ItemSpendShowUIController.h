#pragma once

#include <string>

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "sdk/core/Kivra.h"

namespace Kivra::inline UI {

// An amount with its icon, which slides out from a counter and fades.
class ItemSpendShowUIController : public Component {
 public:
  void Show(Sprite icon, std::string value, bool isSpend, Vec2 offset);

  Ref<CanvasGroup> canvasGroup;
  Ref<Image> iconImg;
  Ref<Label> valueTxt;
  Ref<SceneObject> childRect;
  Color colorTextSpend = Colors::Red;
  Color colorTextReceive = Colors::Green;

 private:
  void FadeAway();
  void Reset();
};

}  // namespace Kivra::inline UI
