#pragma once

#include "engine/scene/SceneObject.h"

namespace Engine {

class Painter;

// Back to front. On `Actors`, what is lower in the world is drawn later.
enum class SortingLayer { Ground, Floor, Actors, Effects, Labels, UI };

// The base of what a camera draws in the world. Drawing goes by layer, then (on `Actors`) by the y of the object or of
// the outermost `SortingGroup` around it, then by order, then by age.
class Renderer : public Component {
 public:
  virtual Rect LocalBounds() const = 0;  // For culling; it may be generous.
  virtual void Draw(Painter& painter) = 0;

  static void DrawAll(Painter& painter);  // The camera's side.

  SortingLayer sortingLayer = SortingLayer::Actors;
  int sortingOrder = 0;

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

// Makes the `Actors` renderers beneath it sort as one, at this object's y: a thief and what it carries.
class SortingGroup : public Component {};

}  // namespace Engine
