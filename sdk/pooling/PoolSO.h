#pragma once

#include <string>
#include <vector>

#include "engine/scene/Template.h"
#include "sdk/core/Kivra.h"

namespace Kivra {

struct PoolSOEntry {
  std::string Key;
  std::vector<Template> Templates;  // The key's variants. Each root holds an `IPoolable`.
  int MaxTemplateIndex = 0;         // How many of them can be handed out; 0 counts as 1.
  int CountStartSpawn = 1;          // For each variant.
};

// A scene's pool table.
struct PoolSO {
  std::vector<PoolSOEntry> Entries;
};

struct PoolAssetsEntry {
  std::string Key;
  std::vector<Template> Templates;
};

// A table of templates alone, without pool sizes.
struct PoolAssets {
  std::vector<PoolAssetsEntry> Entries;
};

}  // namespace Kivra
