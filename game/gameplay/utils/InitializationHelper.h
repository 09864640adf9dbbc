#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/SceneObject.h"
#include "game/Game.h"

namespace Kettlemoor::GamePlay::Utils {

// Something that is set up once: `IInitializable<>` without data, `IInitializable<T>` with.
template <class... Data>
class IInitializable {
 public:
  virtual ~IInitializable() = default;
  virtual bool IsInitialized() const = 0;
  virtual void Initialize(const Data&... data) = 0;
};

// A component that initialises itself when it is created, unless that has been done before.
class InitializableComponent : public Component, public IInitializable<> {
 public:
  bool IsInitialized() const override { return _isInitialized; }
  void Initialize() override;

 protected:
  virtual void OnInitialize() = 0;
  void OnCreate() override { Initialize(); }

 private:
  bool _isInitialized = false;
};

// Initialises a target unless it is already, and logs a failure in place of throwing it. True when the target is ready.
class InitializationHelper {
 public:
  static bool SafeInitialize(IInitializable<>* target, const std::string& contextName) {
    return Attempt(target, contextName);
  }
  template <class T>
  static bool SafeInitialize(IInitializable<T>* target, const T& data, const std::string& contextName) {
    return Attempt(target, contextName, data);
  }
  // How many of them are ready.
  static int BatchInitialize(const std::vector<IInitializable<>*>& targets, const std::string& contextName);

 private:
  template <class... Data>
  static bool Attempt(IInitializable<Data...>* target, const std::string& contextName, const Data&... data) {
    if (!target) return RefuseMissing(contextName);
    if (target->IsInitialized()) return true;
    return RunGuarded([&] { target->Initialize(data...); }, contextName) && target->IsInitialized();
  }
  static bool RefuseMissing(const std::string& contextName);
  static bool RunGuarded(const std::function<void()>& initialize, const std::string& contextName);
};

}  // namespace Kettlemoor::GamePlay::Utils
