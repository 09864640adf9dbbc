#pragma once

#include <optional>
#include <string>

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/Game.h"

namespace Kettlemoor {

// The base of the views that show one reward. Any of its parts may be absent.
class ItemReward : public Component {
 public:
  virtual void UpdateVisual() {}

  Ref<Image> icon;
  Ref<Label> txtLabel, txtValue;

 protected:
  void SetIcon(const Sprite& sprite);  // An empty sprite leaves the icon as it is.
  void SetLabel(std::string text);
  void SetValueText(std::string text, std::optional<Color> color = {});
};

}  // namespace Kettlemoor
