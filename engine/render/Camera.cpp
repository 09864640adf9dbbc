/*
 * Maps world units to target pixels and draws the world through that mapping. Both conversions and
 * Draw take it from ViewFor, so a point converts to the pixel at which it is drawn on a target of
 * the screen's size. Cameras join a shared list when enabled and leave it when disabled, and Main
 * chooses from it.
 */
#include "engine/render/Camera.h"

#include "engine/core/PerRun.h"
#include "engine/platform/Screen.h"
#include "engine/render/Painter.h"
#include "engine/render/Renderer.h"
#include "engine/render/raster/DrawList.h"

namespace Engine {
namespace {

struct EnabledCameras {
  std::vector<Ref<Camera>> oldestFirst;
};

}  // namespace

Ref<Camera> Camera::Main() {
  Ref<Camera> latest;
  for (const Ref<Camera>& camera : PerRun<EnabledCameras>().oldestFirst) {
    if (camera && camera->drawsWorld) latest = camera;
  }
  return latest;
}

float Camera::Aspect() const { return Screen::Aspect(); }
Vec2 Camera::WorldToScreen(Vec2 point) const { return ViewFor(Screen::Current().size) * point; }
Vec2 Camera::ScreenToWorld(Vec2 pixel) const { return ViewFor(Screen::Current().size).Inverse() * pixel; }

Texture Camera::RenderToTexture(Vec2i size) const {
  DrawList list;
  list.Record(size, [&] { Draw(list); });
  return Rasterize(list).ToTexture();
}

void Camera::Draw(DrawList& target) const {
  target.background = background;
  // The background is already set, so a camera without a world still gives its colour.
  if (!drawsWorld) return;
  Painter painter(target);
  painter.SetView(ViewFor(target.size));
  Renderer::DrawAll(painter);
}

void Camera::OnEnable() { PerRun<EnabledCameras>().oldestFirst.push_back(this); }
void Camera::OnDisable() { std::erase(PerRun<EnabledCameras>().oldestFirst, this); }

Affine Camera::ViewFor(Vec2i targetSize) const {
  // With a size of 5 and a target 960 high, this is 960 / 10 = 96. The lower limit prevents
  // division by zero.
  const float pixelsPerUnit = targetSize.y / (2 * std::max(orthographicSize, 1e-3f));
  return Affine::From(Vec2(targetSize) / 2.0f - Position() * pixelsPerUnit, 0, Vec2{pixelsPerUnit});
}

}  // namespace Engine
