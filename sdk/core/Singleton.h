#pragma once

#include "engine/core/PerRun.h"
#include "sdk/core/KivraLogger.h"

namespace Kivra::Core {

// A plain object of which a run has one, made on first use: `RewardControl::I()->Show(...)`. Never null.
template <class T>
class Singleton {
 public:
  static T* Instance() { return &PerRun<Announced>().instance; }
  static T* I() { return Instance(); }

 private:
  struct Announced {
    Announced() { KivraLogger::LogInfo(fmt::format("[Kivra] Singleton<{}> created", FullTypeName(typeid(T)))); }
    T instance;
  };
};

// The same without the log line, for an object whose first use may come from several threads at once.
template <class T>
class ThreadSafeSingleton : public Singleton<T> {
 public:
  static T* Instance() { return &PerRun<T>(); }
  static T* I() { return Instance(); }
};

}  // namespace Kivra::Core
