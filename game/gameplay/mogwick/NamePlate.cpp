/*
 * Stacks lines of text upwards from the plate's origin and sizes a backing sprite and its rim to
 * fit them. Lines are added first and filled with labels by the caller, then Fit measures them; it
 * has to be called again whenever a text changes.
 */
#include "game/gameplay/mogwick/NamePlate.h"

#include "engine/render/WorldLabel.h"

namespace Kettlemoor::GamePlay {
namespace {

constexpr float LINE_HEIGHT = 0.32f;
constexpr Vec2 PADDING{0.14f, 0.08f};
constexpr int PLATE_ORDER = 8;  // Just under the text.

// From the middle of the line to its farthest letter.
float Reach(const SceneObject& line) {
  float reach = 0;
  for (const Ref<WorldLabel>& label : line.GetAllInChildren<WorldLabel>(true)) {
    if (!label->IsEnabled()) continue;
    // A label centred at x 0.3 and 0.4 wide reaches 0.5. Taking the absolute position covers both
    // sides of the middle.
    reach = std::max(reach, std::abs(label->GetObject()->LocalPosition().x) + label->PreferredSize().x / 2);
  }
  return reach;
}

}  // namespace

void NamePlate::OnAttach() {
  const auto backing = SceneObject::Create("Plate", GetObject());
  face_ = backing->Add<SpriteRenderer>("world/plate", SortingLayer::Actors, PLATE_ORDER);
  rim_ = backing->Add<SpriteRenderer>("world/plate_rim", SortingLayer::Actors, PLATE_ORDER);
  face_->mode = rim_->mode = SpriteRenderer::Mode::Sliced;
  Fit(Colors::White);
}

Ref<SceneObject> NamePlate::AddLine(std::string name) {
  // The first line's middle sits at 0.08 + 0.16 = 0.24, the second's at 0.56.
  const float height = PADDING.y + (static_cast<float>(lines_.size()) + 0.5f) * LINE_HEIGHT;
  return lines_.emplace_back(SceneObject::Create(std::move(name), GetObject(), {0, height}));
}

void NamePlate::Fit(Color rimColor) {
  Vec2 text{0};
  for (const Ref<SceneObject>& line : lines_) {
    // Twice the reach keeps the plate centred even if a line is lopsided. A line with no visible
    // text adds no height.
    if (const float reach = Reach(*line); reach > 0) text = {std::max(text.x, 2 * reach), text.y + LINE_HEIGHT};
  }
  face_->size = rim_->size = text + 2.0f * PADDING;
  // Raised by half its height so that the bottom edge stays at the origin.
  face_->GetObject()->SetLocalPosition({0, face_->size->y / 2});
  rim_->SetColor(rimColor);
}

void NamePlate::SetLayer(SortingLayer layer) {
  for (const Ref<Renderer>& renderer : Self().GetAllInChildren<Renderer>(true)) renderer->sortingLayer = layer;
}

}  // namespace Kettlemoor::GamePlay
