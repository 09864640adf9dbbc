#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>

namespace Engine {

// Registers a reset for when the current `Runtime` has shut down. Resets run once, the latest first.
void AtRunEnd(std::function<void()> reset);
void EndRun();

// The one T of the current run, made on first use. Static state lives here, so that each run (and test) starts clean.
template <class T>
T& PerRun() {
  static std::atomic<T*> instance = nullptr;
  if (T* existing = instance) return *existing;

  static std::mutex creation;
  const std::lock_guard lock(creation);
  if (!instance) {
    std::shared_ptr<T> owned = std::make_shared<T>();
    instance = owned.get();
    AtRunEnd([owned]() mutable {
      instance = nullptr;
      owned.reset();
    });
  }
  return *instance;
}

}  // namespace Engine
