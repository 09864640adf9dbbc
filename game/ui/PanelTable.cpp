#include "game/ui/PanelTable.h"

#include "game/ui/controls/ButtonScaler.h"

namespace Kettlemoor {
namespace {

[[maybe_unused]] UISOEntry Entry(std::string key, Ref<SceneObject> (*make)()) {
  return {std::move(key), [make] { return WithPressEffects(make()); }, UIPanelType::Popup};
}

}  // namespace

UISO MakePanelTable() { return {{}}; }

}  // namespace Kettlemoor
