#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Event.h"

namespace Engine {

// One scene of the build. `build` creates its objects, which all wake together afterwards.
struct SceneDefinition {
  std::string name;
  std::function<void()> build;
};

enum class LoadMode { Single, Additive };

// A load or unload under way. A load waits at `READY_TO_ACTIVATE` while `allowActivation` is false.
struct SceneOperation {
  static constexpr float READY_TO_ACTIVATE = 0.9f;

  float progress = 0;
  bool allowActivation = true;
  bool isDone = false;
  Event<> onCompleted;
};

// Loads and unloads scenes by build index, between frames. The scene loaded last is the active one, and new root
// objects belong to it.
namespace Scenes {

void SetBuild(std::vector<SceneDefinition> scenes);
int CountInBuild();
std::optional<int> IndexOf(std::string_view name);
std::string NameOf(int index);  // Empty for an index outside the build.

// Both give none, with an error line, for a scene that is not in the build (or, to unload, not loaded or the only one).
std::shared_ptr<SceneOperation> Load(int index, LoadMode mode = LoadMode::Single);
std::shared_ptr<SceneOperation> Unload(int index);

int LoadedCount();
bool IsLoaded(int index);
std::optional<int> ActiveIndex();

// Raised after the scene's creation and enable hooks and before its first-frame hooks.
Event<int, LoadMode>& OnLoaded();

// The frame loop's side.
void LoadNow(int index, LoadMode mode);
void AdvanceOperations();

}  // namespace Scenes
}  // namespace Engine
