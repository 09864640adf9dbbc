#pragma once

#include <string>
#include <vector>

#include "engine/scene/Template.h"
#include "sdk/uisystem/UIPanel.h"

namespace Kivra::inline UI {

struct UISOEntry {
  std::string Key;
  Template Panel;                             // Its root carries the `UIPanel`.
  UIPanelType PanelType = UIPanelType::Menu;  // A note for the reader: the panel's own type picks its layer.
};

// The table that the `UISystem` makes its panels from.
struct UISO {
  std::vector<UISOEntry> Entries;
};

// A second shape of table, for games that look their panels up themselves.
struct PanelReference {
  std::string Id;
  UIPanelType PanelType = UIPanelType::Menu;
  Engine::Template Template;
};

struct UIAssets {
  std::vector<PanelReference> Assets;
};

}  // namespace Kivra::inline UI
