/*
 * Keeps the list of loaded scenes and a queue of pending loads and unloads. `Load` and `Unload`
 * check a request and queue it; `AdvanceOperations` later performs it, through `LoadNow` or
 * `UnloadNow`, and marks the operation done. Each load gets a fresh number, which ties the list
 * here to the objects in the scene graph.
 */
#include "engine/scene/Scenes.h"

#include "engine/core/Fault.h"
#include "engine/core/PerRun.h"
#include "engine/platform/Log.h"
#include "engine/scene/SceneGraph.h"

namespace Engine::Scenes {
namespace {

struct LoadedScene {
  int index;
  int load;  // Tells two loads of one scene apart.
};

struct PendingOperation {
  std::shared_ptr<SceneOperation> operation;
  std::function<void()> perform;
};

struct State {
  std::vector<SceneDefinition> build;
  std::vector<LoadedScene> loaded;
  std::vector<PendingOperation> pending;
  int loadCount = 0;
  Event<int, LoadMode> onLoaded;
};

State& Current() { return PerRun<State>(); }

// Searches by build index or by load number, as `member` says. Of a scene loaded twice, the
// earlier load is found.
std::optional<LoadedScene> FindLoaded(int LoadedScene::*member, int value) {
  const auto found = std::ranges::find(Current().loaded, value, member);
  return found == Current().loaded.end() ? std::nullopt : std::optional(*found);
}

void UnloadNow(int load) {
  auto& loaded = Current().loaded;
  SceneGraph& graph = SceneGraph::Current();
  std::erase_if(loaded, [&](const LoadedScene& scene) { return scene.load == load; });
  // With no scene left, the old number stays until `LoadNow` sets the next one.
  if (graph.activeScene == load && !loaded.empty()) graph.activeScene = loaded.back().load;
  graph.DestroyScene(load);
}

std::shared_ptr<SceneOperation> Begin(float progress, std::function<void()> perform) {
  auto operation = std::make_shared<SceneOperation>(SceneOperation{.progress = progress});
  Current().pending.push_back({operation, std::move(perform)});
  return operation;
}

}  // namespace

void SetBuild(std::vector<SceneDefinition> scenes) { Current().build = std::move(scenes); }
int CountInBuild() { return static_cast<int>(Current().build.size()); }

std::optional<int> IndexOf(std::string_view name) {
  const auto& build = Current().build;
  const auto found = std::ranges::find(build, name, &SceneDefinition::name);
  return found == build.end() ? std::nullopt : std::optional<int>(found - build.begin());
}

std::string NameOf(int index) { return index >= 0 && index < CountInBuild() ? Current().build[index].name : ""; }

std::shared_ptr<SceneOperation> Load(int index, LoadMode mode) {
  if (index < 0 || index >= CountInBuild()) {
    Log::Error("Scene {} is not in the build", index);
    return nullptr;
  }
  return Begin(0, [=] { LoadNow(index, mode); });
}

std::shared_ptr<SceneOperation> Unload(int index) {
  const auto scene = FindLoaded(&LoadedScene::index, index);
  if (!scene || LoadedCount() == 1) {
    Log::Error("Scene {} cannot be unloaded", index);
    return nullptr;
  }
  // The load number is fixed now, so a later load of the same scene is not hit. Starting at the
  // threshold lets the next advance perform it, unless activation is held back.
  return Begin(SceneOperation::READY_TO_ACTIVATE, [load = scene->load] { UnloadNow(load); });
}

int LoadedCount() { return static_cast<int>(Current().loaded.size()); }
bool IsLoaded(int index) { return FindLoaded(&LoadedScene::index, index).has_value(); }

std::optional<int> ActiveIndex() {
  const auto scene = FindLoaded(&LoadedScene::load, SceneGraph::Current().activeScene);
  return scene ? std::optional(scene->index) : std::nullopt;
}

Event<int, LoadMode>& OnLoaded() { return Current().onLoaded; }

void LoadNow(int index, LoadMode mode) {
  State& state = Current();
  // Copied, since code run below may replace the build list.
  const SceneDefinition definition = state.build.at(index);
  while (mode == LoadMode::Single && !state.loaded.empty()) UnloadNow(state.loaded.back().load);

  state.loaded.push_back({index, ++state.loadCount});
  // Set before the build runs, so that its new roots belong to this load.
  SceneGraph::Current().activeScene = state.loadCount;
  if (definition.build) SceneGraph::Current().Assemble(definition.build);
  state.onLoaded(index, mode);
}

void AdvanceOperations() {
  // Works on a copy, because performing an operation may queue another; that one waits for the
  // next call.
  for (const auto& [operation, perform] : std::vector(Current().pending)) {
    if (operation->progress < SceneOperation::READY_TO_ACTIVATE) {
      // A load needs at least two calls: the first lifts it from 0 to 0.9, a later one performs it
      // if allowed.
      operation->progress = SceneOperation::READY_TO_ACTIVATE;
    } else if (operation->allowActivation) {
      Guarded(perform);
      operation->progress = 1;
      operation->isDone = true;
      Guarded(std::exchange(operation->onCompleted, {}));
    }
  }
  // Entries queued during the loop are not done and stay.
  std::erase_if(Current().pending, [](const PendingOperation& entry) { return entry.operation->isDone; });
}

}  // namespace Engine::Scenes
