#pragma once

#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

// Shows the graphics beneath it. A root canvas covers the screen; a nested one can leave its place in the hierarchy's
// drawing order and sort by itself.
class Canvas : public Component {
 public:
  // Overlays are drawn above all camera-bound canvases, which vanish while their camera is off. The root's mode holds.
  enum class Mode { Overlay, Camera };

  Ref<RectTransform> GetRect() const { return rect_; }
  Ref<Canvas> Root();
  float ScaleFactor();  // Screen pixels to one unit.
  void FitToScreen();   // Happens by itself in each frame; does nothing to a nested canvas.

  Mode mode = Mode::Overlay;
  Ref<Camera> camera;
  bool overrideSorting = false;
  SortingLayer sortingLayer = SortingLayer::UI;
  int sortingOrder = 0;

 protected:
  void OnAttach() override { rect_ = Self().GetOrAdd<RectTransform>(); }
  void OnCreate() override { FitToScreen(); }
  void OnEnable() override;
  void OnDisable() override;

 private:
  Ref<RectTransform> rect_;
};

}  // namespace Engine
