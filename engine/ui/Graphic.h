#pragma once

#include "engine/core/Color.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

class Painter;

// The base of what a canvas draws, in hierarchy order. Adding one gives the object a `RectTransform`.
class Graphic : public Component {
 public:
  Ref<RectTransform> GetRect() const { return rect_; }

  Color GetColor() const { return color_; }
  void SetColor(Color color) { color_ = color; }
  float Alpha() const { return color_.a; }
  void SetAlpha(float alpha) { color_.a = alpha; }

  // `tint` already holds this graphic's colour, its groups' alpha and a control's disabled tint.
  virtual void Draw(Painter& painter, Color tint) = 0;
  virtual Color OwnTint() const { return color_; }

  bool takesPointer = false;
  bool maskable = true;  // Whether the masks around it clip it.

 protected:
  void OnAttach() override { rect_ = Self().GetOrAdd<RectTransform>(); }

 private:
  Ref<RectTransform> rect_;
  Color color_;
};

}  // namespace Engine
