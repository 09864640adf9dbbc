#pragma once

#include "engine/core/PerRun.h"
#include "engine/core/Text.h"
#include "engine/scene/SceneObject.h"
#include "sdk/core/Kivra.h"

namespace Kivra::Core {

// A new object to hold a singleton; none while the run is shutting down, when nothing would clean it up.
Ref<SceneObject> CreateSingletonObject(const std::type_info& type);

// Destroys a singleton's second copy. Destruction comes late in the frame, so the object is also deactivated: of its
// remaining hooks only `OnDestroy` runs.
void DiscardDuplicate(SceneObject& duplicate);

template <class T>
Ref<T> FindOrCreateInScene() {
  if (Ref<T> found = FindInScene<T>()) return found;
  const Ref<SceneObject> object = CreateSingletonObject(typeid(T));
  return object ? object->Add<T>() : nullptr;
}

// A component of which the scenes hold one: `PoolServer::I()->ReturnAll()`. It is found or created on first use and
// lives as long as its object. The reference is empty only when there is none while the run is shutting down.
//
//   void Service::OnCreate() {
//     SingletonComponent::OnCreate();
//     if (!IsInstance()) return;
//     ...
template <class T>
class SingletonComponent : public Component {
 public:
  static Ref<T> Instance() {
    if (!Stored()) Stored() = FindOrCreateInScene<T>();
    return Stored();
  }
  static Ref<T> I() { return Instance(); }
  static bool IsInstanceValid() { return static_cast<bool>(Stored()); }  // Never searches or creates.

  void EnsureInstance() {}  // `I()->EnsureInstance()` says that the call is made for its side effect.

 protected:
  void OnCreate() override {
    if (Stored() && !IsInstance()) return DiscardDuplicate(Self());
    Stored() = static_cast<T*>(this);
  }

  bool IsInstance() const { return Stored().Get() == this; }  // False for a duplicate.

 private:
  struct Slot {
    Ref<T> _instance;
  };
  static Ref<T>& Stored() { return PerRun<Slot>()._instance; }
};

// A scene singleton without the guard against duplicates, whose `Init` runs whenever it has to be found or created.
template <class T>
class CustomSingleton : public Component {
 public:
  static Ref<T> Instance() {
    Ref<T>& instance = PerRun<Slot>()._instance;
    if (instance) return instance;
    instance = FindOrCreateInScene<T>();
    if (instance) static_cast<CustomSingleton&>(*instance).Init();
    return instance;
  }

 protected:
  virtual void Init() = 0;

 private:
  struct Slot {
    Ref<T> _instance;
  };
};

}  // namespace Kivra::Core
