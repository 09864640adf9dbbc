#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/scene/SceneObject.h"

namespace Playtest {
using namespace Engine;
}

// What a player can make out on the screen. A name may be a path, such as "Shop/Buy", whose earlier parts are the
// names of objects anywhere above.
namespace Playtest::Sight {

// Of canvases and of the world, without mark-up. Text that is faded out or behind something opaque does not count.
std::vector<std::string> Texts();

struct Spot {
  Ref<SceneObject> target;  // What a press there is meant for.
  Rect area;                // In screen pixels, uncut.
  std::optional<Rect> clip;
  std::optional<Vec2> openPixel;  // None while the target is covered or out of view.
};

// The element with that name, or showing exactly that text. Of several, the top-most one that can be reached.
std::optional<Spot> Find(std::string_view nameOrText);
std::vector<Spot> Tappables();

std::vector<Ref<SceneObject>> ActiveObjects(std::string_view name);

}  // namespace Playtest::Sight
