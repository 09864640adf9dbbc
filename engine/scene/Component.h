#pragma once

#include <concepts>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Routine.h"

namespace Engine {

class Collider;
class SceneObject;

// A piece of behaviour on a scene object. Make one with `SceneObject::Add`. Include SceneObject.h to use the look-ups.
class Component : public Object {
 public:
  Ref<SceneObject> GetObject() const;
  const std::string& Name() const;
  Vec2 Position() const;

  bool IsEnabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  bool IsActiveAndEnabled() const;

  // Look-ups on this component's object; see `SceneObject`.
  template <class T>
  Ref<T> Get() const;
  template <class T>
  Ref<T> GetInParent() const;
  template <class T>
  Ref<T> GetInChildren(bool includeInactive = false) const;

  // Routines that stop when the object is deactivated. On an inactive object none starts.
  RoutineHandle StartRoutine(Routine routine, std::string name = {});
  void StopRoutine(std::string_view name);
  void StopAllRoutines();

  // A scheduler routine: it survives deactivation, and ends by its handle or with this component.
  RoutineHandle RunRoutine(Routine routine);

  // Named delayed calls, in game time. They survive deactivation and die with this component.
  void CallLater(std::string name, float seconds, std::function<void()> call);
  void CancelCall(std::string_view name);

 protected:
  // Once, when the object is first active. Everything that wakes together is created before any of it is enabled.
  virtual void OnCreate() {}
  virtual void OnEnable() {}
  // Once, before the first per-frame hook, and never inside instantiation or activation.
  virtual void OnStart() {}
  virtual void OnFixedUpdate() {}
  virtual void OnUpdate() {}
  virtual void OnLateUpdate() {}
  virtual void OnDisable() {}
  // Only after `OnCreate`. Everything that is destroyed together stays readable until all these hooks have run.
  virtual void OnDestroy() {}

  virtual void OnApplicationPause(bool /*paused*/) {}
  virtual void OnApplicationFocus(bool /*focused*/) {}
  virtual void OnApplicationQuit() {}

  // For the colliders on this component's own object, after the physics step.
  virtual void OnTriggerEnter(Ref<Collider> other);
  virtual void OnTriggerStay(Ref<Collider> other);
  virtual void OnTriggerExit(Ref<Collider> other);

  // These two also run while a template is being built and on inactive objects; engine components rely on that.
  virtual void OnAttach() {}
  virtual void OnParentChanged() {}

  // The object without the cost of a `Ref`. Valid for as long as `this` is.
  SceneObject& Self() const { return *object_; }

 private:
  friend class SceneGraph;
  friend class SceneObject;
  friend class TriggerDelivery;

  struct NamedRoutine {
    std::string name;
    RoutineHandle handle;
  };

  // Which per-frame hooks a class overrides, so that the frame loop can skip the others.
  struct FrameHooks {
    bool fixedUpdate = false, update = false, lateUpdate = false, triggerStay = false;
  };
  template <class T>
  static constexpr FrameHooks FrameHooksOf() {
    using Inherited = void (Component::*)();
    constexpr bool noFixed = requires { requires std::same_as<decltype(&T::OnFixedUpdate), Inherited>; };
    constexpr bool noUpdate = requires { requires std::same_as<decltype(&T::OnUpdate), Inherited>; };
    constexpr bool noLate = requires { requires std::same_as<decltype(&T::OnLateUpdate), Inherited>; };
    using InheritedStay = void (Component::*)(Ref<Collider>);
    constexpr bool noStay = requires { requires std::same_as<decltype(&T::OnTriggerStay), InheritedStay>; };
    return {!noFixed, !noUpdate, !noLate, !noStay};
  }

  void Create();
  void SyncEnabled();
  void TearDown();

  SceneObject* object_ = nullptr;
  FrameHooks frameHooks_;
  bool enabled_ = true;
  bool created_ = false;
  bool running_ = false;  // Between the enable hook and the disable hook.
  bool started_ = false;
  bool tornDown_ = false;
  std::vector<NamedRoutine> routines_;
  std::vector<NamedRoutine> calls_;
};

}  // namespace Engine
