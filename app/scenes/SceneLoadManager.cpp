/*
 * Loads and unloads scenes in coroutines. Open requests for a name share one record, which
 * RecordCondition finds or makes and StartLoad hands to Load. Load holds the activation back until
 * the record's condition is true, then waits, runs the after-hooks, closes the transition screen
 * if the record asks for it, and drops the record. The before-hooks run earlier, when the
 * permission is recorded. With a transition, the request is recorded only once the screen's in
 * animation has ended.
 */
#include "app/scenes/SceneLoadManager.h"

#include "app/scenes/SceneName.h"
#include "engine/tween/Tweens.h"
#include "sdk/core/KivraLogger.h"

namespace Kivra::inline SceneSystem {
namespace {

namespace SceneName = Vantorel::Manager::SceneName;

constexpr std::string_view CHANNEL = "SceneLoadManager";

// The one-time hook is emptied before it is called, so it can set its own successor for the next
// activation.
struct Hooks {
  void Run() {
    kept();
    std::exchange(once, nullptr)();
  }

  Action<> kept;
  Action<> once;
};

struct ActivationHooks {
  Hooks before;
  Hooks after;
};

// Reads the hooks when it runs, so one set while the scene is still loading is run too.
void RunAfterActivation() { PerRun<ActivationHooks>().after.Run(); }

void ShowProgress(float progress) {
  if (LoadingTransitionManager::IsInstanceValid()) LoadingTransitionManager::I()->FillLoadingForType2(progress);
}

}  // namespace

Action<>& SceneLoadManager::callbackBeforeActiveSceneDontReset() { return PerRun<ActivationHooks>().before.kept; }
Action<>& SceneLoadManager::callbackAfterActiveSceneDontReset() { return PerRun<ActivationHooks>().after.kept; }
Action<>& SceneLoadManager::callbackBeforeActiveScene() { return PerRun<ActivationHooks>().before.once; }
Action<>& SceneLoadManager::callbackAfterActiveScene() { return PerRun<ActivationHooks>().after.once; }

void SceneLoadManager::OnCreate() {
  SingletonComponent::OnCreate();
  if (IsInstance()) Self().KeepAcrossScenes();  // It must see out the loads that replace its own scene.
}

void SceneLoadManager::LoadSceneWithName(const std::string& name, const SceneLoadOptions& options) {
  if (!options.useTransitionFX) return StartLoad(RecordCondition(name, options.conditionActiveScene), options);
  // Behind the screen the activation is permitted whatever the options say. They are captured by
  // value because the callback may run after the caller's object is gone. If that scene is already
  // loading, the running load finds the flag on the shared record and closes the screen.
  ActiveTransitionLoadScene({this, [this, name, options] {
                               const Record record = RecordCondition(name, true);
                               record->closesTransition = true;
                               StartLoad(record, options);
                             }});
}

void SceneLoadManager::LoadSceneWithIndex(int sceneIndex, const SceneLoadOptions& options) {
  LoadSceneWithName(GetSceneNameByBuildIndex(sceneIndex), options);
}

void SceneLoadManager::LoadSceneHome(const SceneLoadOptions& options) {
  LoadSceneWithName(std::string(SceneName::nameSceneHome), options);
}

void SceneLoadManager::LoadSceneGamePlay(const SceneLoadOptions& options) {
  LoadSceneWithName(std::string(SceneName::nameSceneGamePlay), options);
}

void SceneLoadManager::LoadSceneLevel(int level, const SceneLoadOptions& options) {
  LoadSceneWithName(fmt::format("{}{}", SceneName::nameSceneLevel, level), options);
}

void SceneLoadManager::LoadCurrentScene(const SceneLoadOptions& options) {
  const std::string name = GetCurrentSceneName();
  RecordCondition(name, options.conditionActiveScene);
  LoadSceneWithName(name, options);
}

void SceneLoadManager::SetActiveScene(const std::string& nameScene) {
  // A name without a record is ignored: no hook runs and no record is made. For a waiting load,
  // the loop in Load sees the permission on its next pass.
  if (FindRecord(nameScene)) RecordCondition(nameScene, true);
}

void SceneLoadManager::ActiveTransitionLoadScene(Action<> callBack) {
  if (!LoadingTransitionManager::IsInstanceValid()) return callBack();
  LoadingTransitionManager::I()->ActiveLoading(transitionType, nullptr, std::move(callBack));
}

void SceneLoadManager::DisableTransitionLoadScene(Action<> callBack) {
  if (!LoadingTransitionManager::IsInstanceValid()) return callBack();
  LoadingTransitionManager::I()->DisableLoading(nullptr, std::move(callBack));
}

SceneLoadManager::Record SceneLoadManager::FindRecord(std::string_view name) const {
  const auto found = std::ranges::find(listSceneInfo, name, &SceneInfo::sceneName);
  return found == listSceneInfo.end() ? nullptr : *found;
}

SceneLoadManager::Record SceneLoadManager::RecordCondition(const std::string& name, bool condition) {
  if (condition) {
    // The hooks run before the tweens are killed, so tweens they start are discarded as well. The
    // record is looked up afterwards because a hook may itself request a scene and change the
    // list.
    PerRun<ActivationHooks>().before.Run();
    Tweens::KillAll();
  }
  Record record = FindRecord(name);
  if (!record) record = listSceneInfo.emplace_back(std::make_shared<SceneInfo>(SceneInfo{.sceneName = name}));
  record->conditionActiveScene = condition;
  if (condition) record->callbackEndLoadScene = &RunAfterActivation;
  return record;
}

void SceneLoadManager::StartLoad(Record record, const SceneLoadOptions& options) {
  // A second request for a loading scene changes its record but starts no second load. After a
  // failed load the operation is still null, so a new request tries again.
  if (record->loadingOperation) return;
  StartRoutine(Load(record, options.mode, options.delay > 0 ? options.delay : delayTimeCallbackEndLoadScene));
}

// The coroutine holds its own share of the record, so the record and its operation outlive an
// erase from the list.
Routine SceneLoadManager::Load(Record record, LoadMode mode, float delay) {
  KivraLogger::LogInfo("Scene " + record->sceneName + " is loading...", CHANNEL);
  if (const auto index = Scenes::IndexOf(record->sceneName)) record->loadingOperation = Scenes::Load(*index, mode);
  if (!record->loadingOperation) {
    KivraLogger::LogError("Scene " + record->sceneName + " is Null", CHANNEL);
    co_return CloseTransitionOf(*record);
  }

  SceneOperation& operation = *record->loadingOperation;
  operation.allowActivation = false;
  record->callbackStartLoadScene();
  while (!operation.isDone) {
    // Without permission the operation waits at the threshold and is not done, so the loop goes on
    // frame by frame.
    if (operation.progress >= SceneOperation::READY_TO_ACTIVATE && record->conditionActiveScene)
      operation.allowActivation = true;
    ShowProgress(operation.progress);
    co_await NextFrame{};
  }
  // The loop ends without showing the final progress, so the bar is filled here.
  ShowProgress(1);
  co_await RealSeconds{delay};
  // The after-hooks run before the screen is told to close, so it still covers the scene.
  record->callbackEndLoadScene();
  CloseTransitionOf(*record);
  std::erase(listSceneInfo, record);
}

void SceneLoadManager::CloseTransitionOf(SceneInfo& record) {
  if (std::exchange(record.closesTransition, false)) DisableTransitionLoadScene();
}

void SceneLoadManager::UnloadSceneWithName(const std::string& name, Action<> callBack) {
  const auto scene = GetSceneByName(name);
  // In this case the callback does not run.
  if (!scene || !scene->isLoaded) {
    return KivraLogger::LogError("Scene " + name + " does not exist or has been activated", CHANNEL);
  }
  StartRoutine(Unload(*scene, std::move(callBack)));
}

Routine SceneLoadManager::Unload(SceneInBuild scene, Action<> callBack) {
  std::erase(listSceneInfo, FindRecord(scene.name));
  const auto operation = Scenes::Unload(scene.buildIndex);
  if (!operation) co_return KivraLogger::LogError("Scene " + scene.name + " is Null", CHANNEL);
  while (!operation->isDone) co_await NextFrame{};
  callBack();
  KivraLogger::LogInfo("Scene " + scene.name + " is unloaded!!!", CHANNEL);
}

std::vector<SceneInBuild> SceneLoadManager::ListAllSceneInBuild() {
  std::vector<SceneInBuild> scenes;
  for (int index = 0; index < TotalSceneInBuild(); ++index) scenes.push_back(*GetSceneByBuildIndex(index));
  return scenes;
}

std::optional<SceneInBuild> SceneLoadManager::GetSceneByBuildIndex(int index) {
  if (index < 0 || index >= TotalSceneInBuild()) return std::nullopt;
  return SceneInBuild{Scenes::NameOf(index), index, Scenes::IsLoaded(index)};
}

std::optional<SceneInBuild> SceneLoadManager::GetSceneByName(std::string_view name) {
  // An unknown name becomes -1, which the range check turns into an empty result.
  return GetSceneByBuildIndex(GetSceneBuildIndexByName(name));
}

}  // namespace Kivra::inline SceneSystem
