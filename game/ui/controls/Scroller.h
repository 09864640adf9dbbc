#pragma once

#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "game/Game.h"

namespace Kettlemoor {

// Scrolls a tiled image without end.
class Scroller : public Component {
 public:
  Ref<Image> rawImage;
  float x = 0.01f, y = 0.01f;  // Tiles a second.

 protected:
  void OnLateUpdate() override {
    if (rawImage) rawImage->tileOffset += Vec2{x, y} * Time::Delta();
  }
};

}  // namespace Kettlemoor
