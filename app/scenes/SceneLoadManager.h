#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/scenes/LoadingTransitionManager.h"
#include "engine/scene/Scenes.h"

namespace Kivra::inline SceneSystem {

struct SceneLoadOptions {
  bool conditionActiveScene = true;  // Off: the scene waits at 90 % for `SetActiveScene`, unless there is a transition.
  LoadMode mode = LoadMode::Single;
  bool useTransitionFX = false;
  float delay = 0;  // Real seconds from the activation to its callbacks; 0 or less for the manager's default.
};

struct SceneInBuild {
  std::string name;
  int buildIndex = 0;
  bool isLoaded = false;
};

// Loads and unloads scenes, with callbacks around each activation and, if asked, behind the transition screen.
// Allowing an activation discards every tween there is.
class SceneLoadManager : public SingletonComponent<SceneLoadManager> {
 public:
  using TransitionType = LoadingTransitionManager::TransitionType;

  void LoadSceneWithName(const std::string& name, const SceneLoadOptions& options = {});
  void LoadSceneWithIndex(int sceneIndex, const SceneLoadOptions& options = {});
  void LoadSceneHome(const SceneLoadOptions& options = {});
  void LoadSceneGamePlay(const SceneLoadOptions& options = {});
  void LoadSceneLevel(int level, const SceneLoadOptions& options = {});
  void LoadCurrentScene(const SceneLoadOptions& options = {});
  void SetActiveScene(const std::string& nameScene);
  void UnloadSceneWithName(const std::string& name, Action<> callBack = nullptr);

  void SetDelayTimeCallbackEndLoadScene(float seconds) { delayTimeCallbackEndLoadScene = seconds; }
  void SetTransitionType(TransitionType type) { transitionType = type; }
  // The callback runs when the animation has ended, or at once when there is no transition screen.
  void ActiveTransitionLoadScene(Action<> callBack = nullptr);
  void DisableTransitionLoadScene(Action<> callBack = nullptr);

  // The first two are kept after running, the others are cleared.
  static Action<>& callbackBeforeActiveSceneDontReset();
  static Action<>& callbackAfterActiveSceneDontReset();
  static Action<>& callbackBeforeActiveScene();
  static Action<>& callbackAfterActiveScene();

  static int TotalSceneInBuild() { return Scenes::CountInBuild(); }
  static std::vector<SceneInBuild> ListAllSceneInBuild();
  static std::optional<SceneInBuild> GetSceneByBuildIndex(int index);
  static std::optional<SceneInBuild> GetSceneByName(std::string_view name);
  static bool HaveScene(std::string_view name) { return GetSceneByName(name).has_value(); }
  static bool HaveScene(int index) { return GetSceneByBuildIndex(index).has_value(); }
  // An empty name or -1 for what is not there.
  static std::string GetSceneNameByBuildIndex(int index) { return Scenes::NameOf(index); }
  static int GetSceneBuildIndexByName(std::string_view name) { return Scenes::IndexOf(name).value_or(-1); }
  static int GetCurrentSceneBuildIndex() { return Scenes::ActiveIndex().value_or(-1); }
  static std::string GetCurrentSceneName() { return Scenes::NameOf(GetCurrentSceneBuildIndex()); }

 protected:
  void OnCreate() override;

 private:
  // A scene from the first request for it to the end of its load.
  struct SceneInfo {
    std::string sceneName;
    bool conditionActiveScene = false;
    std::shared_ptr<SceneOperation> loadingOperation;
    Action<> callbackStartLoadScene;
    Action<> callbackEndLoadScene;
    bool closesTransition = false;
  };
  using Record = std::shared_ptr<SceneInfo>;

  Record FindRecord(std::string_view name) const;
  Record RecordCondition(const std::string& name, bool condition);
  void StartLoad(Record record, const SceneLoadOptions& options);
  Routine Load(Record record, LoadMode mode, float delay);
  Routine Unload(SceneInBuild scene, Action<> callBack);
  void CloseTransitionOf(SceneInfo& record);

  TransitionType transitionType = TransitionType::Zoom;
  float delayTimeCallbackEndLoadScene = 0.2f;
  std::vector<Record> listSceneInfo;
};

}  // namespace Kivra::inline SceneSystem
