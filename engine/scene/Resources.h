#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/core/PerRun.h"

namespace Engine {

// Templates and settings that lower layers ask for by name, registered by the program before its first scene.
template <class T>
class Resources {
 public:
  static void Register(const std::string& name, T value) {
    PerRun<Resources>().entries_[name] = std::make_shared<T>(std::move(value));
  }

  // Empty when nothing of that name and type was registered.
  static std::shared_ptr<T> Load(const std::string& name) {
    const auto& entries = PerRun<Resources>().entries_;
    const auto found = entries.find(name);
    return found == entries.end() ? nullptr : found->second;
  }

 private:
  std::map<std::string, std::shared_ptr<T>> entries_;
};

}  // namespace Engine
