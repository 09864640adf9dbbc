#pragma once

#include "engine/core/Color.h"
#include "engine/render/Texture.h"
#include "engine/scene/SceneObject.h"

namespace Engine {

struct DrawList;

// An orthographic view of the world, centred on its object.
class Camera : public Component {
 public:
  static Ref<Camera> Main();  // The latest enabled camera that draws the world.

  float Aspect() const;
  Vec2 WorldToScreen(Vec2 point) const;
  Vec2 ScreenToWorld(Vec2 pixel) const;
  Texture RenderToTexture(Vec2i size) const;
  void Draw(DrawList& target) const;

  float orthographicSize = 5;  // Half the height of the view.
  bool orthographic = true;    // The view is flat regardless; this and the field of view are kept for fitting tables.
  float fieldOfView = 60;
  bool drawsWorld = true;  // Off for a camera that only carries canvases.
  Color background = Colors::Black;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  Affine ViewFor(Vec2i targetSize) const;
};

}  // namespace Engine
