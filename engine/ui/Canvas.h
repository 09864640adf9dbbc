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

// Decides how many pixels a unit of the root canvas on its object takes.
class CanvasScaler : public Component {
 public:
  // `FitEitherWay` turns the reference resolution with the screen and keeps the whole of it in view.
  enum class Mode { ConstantPixelSize, ScaleWithScreenSize, FitEitherWay };

  float ScaleFor(Vec2 screenSize) const;

  Mode mode = Mode::ScaleWithScreenSize;
  Vec2 referenceResolution{1080, 1920};
  float match = 0;  // From 0, by width, to 1, by height.
};

// Fades or disables everything beneath it.
class CanvasGroup : public Component {
 public:
  float Alpha() const { return alpha_; }
  void SetAlpha(float alpha) { alpha_ = Clamp01(alpha); }

  bool interactable = true;  // Off: controls ignore the pointer, but still cover what lies behind them.
  bool takesPointer = true;  // Off: the pointer passes through.

 private:
  float alpha_ = 1;
};

// Cuts off, for the eye and for the pointer, whatever its children have outside its rectangle.
class Mask : public Component {
 public:
  Rect ScreenRect() const { return Get<RectTransform>()->ScreenRect(); }

 protected:
  void OnAttach() override { Self().GetOrAdd<RectTransform>(); }
};

}  // namespace Engine
