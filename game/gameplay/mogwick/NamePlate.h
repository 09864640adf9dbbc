#pragma once

#include <vector>

#include "engine/render/SpriteRenderer.h"
#include "game/Game.h"

namespace Kettlemoor::GamePlay {

// The dark plate behind a creature's lines of text. It stands on its object, and is as large as the lines need.
class NamePlate : public Component {
 public:
  static constexpr float TEXT_SIZE = 0.28f;  // Nearly 12 px in the default window.

  Ref<SceneObject> AddLine(std::string name);  // Above those before it.
  void Fit(Color rimColor);                    // After the texts have changed.
  void SetLayer(SortingLayer layer);
  float Width() const { return rim_->size->x; }

 protected:
  void OnAttach() override;

 private:
  std::vector<Ref<SceneObject>> lines_;
  Ref<SpriteRenderer> rim_, face_;
};

}  // namespace Kettlemoor::GamePlay
