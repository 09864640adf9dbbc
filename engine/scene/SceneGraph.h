/*
 * Holds the scene's objects in one map and keeps separate lists of references for what must be
 * walked: roots, prototypes and the components of each kind of update. Components to be started
 * wait in a queue for the start phase, and the three update phases pass their own list to one
 * shared hook runner. Work put off for later, such as delayed destruction and objects under
 * assembly, sits in lists of its own.
 */
#pragma once

#include <map>
#include <memory>
#include <vector>

#include "engine/scene/SceneObject.h"

namespace Engine {

// Owns the scene objects of a run and drives their hooks. Internal to the engine.
class SceneGraph {
 public:
  // Values of a root's scene besides the numbers of loads, which count from 1.
  static constexpr int NO_SCENE = 0;
  // Below zero, so it cannot equal the number of a load.
  static constexpr int PERSISTENT = -1;
  static constexpr int PROTOTYPE = -2;

  static SceneGraph& Current();

  SceneObject& NewObject();
  // Prototypes apart, the roots of all scenes share one list, so any other number gives the same
  // result.
  std::vector<Ref<SceneObject>>& Roots(int scene) { return scene == PROTOTYPE ? prototypes_ : roots_; }
  void Assemble(const std::function<void()>& build);
  static void MakePrototype(SceneObject& root);
  static void Wake(const std::vector<Ref<Component>>& components);

  // The phases of a frame.
  void QueueStart(Component& component) { unstarted_.push_back(&component); }
  void RunStarts();
  void RunFixedUpdates() { RunHook(fixedUpdates_, &Component::OnFixedUpdate); }
  void RunUpdates() { RunHook(updates_, &Component::OnUpdate); }
  void RunLateUpdates() { RunHook(lateUpdates_, &Component::OnLateUpdate); }
  void DestroyDue();
  void ReleaseDestroyed();

  void NotifyPause(bool paused);
  void NotifyFocus(bool focused);

  void DestroyLater(Action<> destroy, float delay);
  void DestroyNow(std::vector<Ref<SceneObject>> objects);
  void DestroyNow(Component& component);
  void DestroyScene(int scene);
  void ShutDown();

  // A load's number, not a build index; `Scenes` changes it as scenes load and unload.
  int activeScene = NO_SCENE;

 private:
  struct Doomed {
    double at;
    Action<> destroy;
  };

  static void RunHook(std::vector<Ref<Component>>& components, void (Component::*hook)());
  static void MarkDying(SceneObject& object, std::vector<Ref<Component>>& components);
  void WakeAssembled();
  void Broadcast(const std::function<void(Component&)>& notify);
  void Bury(SceneObject& object);

  std::map<uint64_t, std::unique_ptr<SceneObject>> objects_;
  std::vector<Ref<SceneObject>> roots_;
  std::vector<Ref<SceneObject>> prototypes_;

  int assemblyDepth_ = 0;
  std::vector<Ref<SceneObject>> assembled_;

  std::vector<Ref<Component>> unstarted_;
  std::vector<Ref<Component>> fixedUpdates_;
  std::vector<Ref<Component>> updates_;
  std::vector<Ref<Component>> lateUpdates_;

  std::vector<Doomed> doomed_;
  std::vector<std::unique_ptr<Object>> destroyed_;
};

}  // namespace Engine
